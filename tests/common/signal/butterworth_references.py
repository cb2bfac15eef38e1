#!/usr/bin/python3
"""Reference values for butterworth_test.cpp, computed once with scipy.signal
(Debian's python3-scipy 1.10) and pasted into the test:

    /usr/bin/python3 tests/common/signal/butterworth_references.py

For each of the filter window's default designs it prints the transfer
function's numerator and denominator (whole filter, ascending powers of z^-1)
and the response of the same design (scipy's sosfilt) to the test input
below, every 5th of its 256 samples."""

import math

from scipy import signal

FS = 128.0
N = 256
STRIDE = 5

# (name, scipy order, edges, kind): scipy's band order is half the filter's.
DESIGNS = [
    ("kLowPass", 8, 30.0, "lowpass"),
    ("kHighPass", 8, 20.0, "highpass"),
    ("kBandPass", 4, [0.3, 30.0], "bandpass"),
    ("kBandStop", 6, [48.0, 52.0], "bandstop"),
]


def test_input(j):
    # The same formula as TestInput in the test: a unit step, two tones and a click.
    return 1.0 + math.sin(0.37 * j) + 0.5 * math.sin(2.1 * j + 0.3) + (3.0 if j == 17 else 0.0)


def numbers(values):
    return ", ".join(repr(float(v)) for v in values)


x = [test_input(j) for j in range(N)]
for name, order, edges, kind in DESIGNS:
    b, a = signal.butter(order, edges, btype=kind, fs=FS, output="ba")
    sos = signal.butter(order, edges, btype=kind, fs=FS, output="sos")
    y = signal.sosfilt(sos, x)
    print(f"const TReference {name} = {{")
    print(f"    {{{numbers(b)}}},")
    print(f"    {{{numbers(a)}}},")
    print(f"    {{{numbers(y[::STRIDE])}}},")
    print("};")
