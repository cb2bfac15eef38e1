/*
 * Tests the four Butterworth designs (low-pass, high-pass, band-pass, band-stop) through one
 * wrapper, TAnyFilter, so that parameterised tables drive all of them alike. For each default
 * design the test multiplies the sections out into one transfer function, runs TestInput through
 * the filter and compares both with reference tables. Each design's gain is then measured on a
 * settled tone at DC, at the edges, at the band centre and at half the rate. Refused designs are
 * checked to leave zero sections, pass data through unchanged and report a non-empty problem text.
 * The last tests check that Filter carries its state from call to call and that Design starts it
 * afresh.
 */
#include "common/signal/BWBPF.h"
#include "common/signal/BWBSF.h"
#include "common/signal/BWDesignCheck.h"
#include "common/signal/BWHPF.h"
#include "common/signal/BWLPF.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The transfer function of a design (numerator and denominator in ascending
// powers of 1/z) and its response to TestInput, every kStride-th sample.
struct TReference {
  // B and A each hold order + 1 coefficients: 9 for the order-8 designs and 13 for the order-12
  // band-stop. Response holds samples 0, 5, 10, ..., 255 of the filtered TestInput.
  std::vector<double> B, A, Response;
};

// 256 samples read every 5th give (256 + 4) / 5 = 52 reference values, the count
// FiltersAsScipysSosfilt asserts.
constexpr int kInputLength = 256;
constexpr int kStride = 5;

// The filter window's default designs at 128 samples per second, computed by
// scipy.signal.butter and sosfilt of the same designs:
//   /usr/bin/python3 tests/common/signal/butterworth_references.py
const TReference kLowPass = {
    {0.0061776299917659944, 0.049421039934127955, 0.17297363976944785, 0.3459472795388957, 0.4324340994236196, 0.3459472795388957, 0.17297363976944785, 0.049421039934127955, 0.0061776299917659944},
    {1.0, -0.49687561179267165, 1.1605984558847657, -0.3802078209417583, 0.3411151484959944, -0.06645784181041488, 0.025302479943051848, -0.0022237427288056715, 0.00022221084193270511},
    {0.007090437237687982, 1.87765848341509, 1.518410926782924, 0.01689232625735088, 2.195190572861466, 2.031940368494783, 0.5754816983709972, 0.4264039716374154, 1.916966782159707, 1.1129607359689533, 0.012268052031187221, 1.4211738767940458, 1.7542553954602036, 0.16390314575643766, 0.7060376496014814, 1.9989399970001258, 0.7436885966878896, 0.14125397333862294, 1.7302784217254943, 1.456670956895521, 0.016950367790903913, 1.0857411549296812, 1.9363090712663507, 0.3971163237017924, 0.39648518286163104, 1.9361241854683011, 1.0864790873462002, 0.01662568731615126, 1.4562048624909336, 1.7308730657299514, 0.14128360099744128, 0.7431694638971833, 1.9992460900911253, 0.7063106644381429, 0.1634269428035618, 1.753788808630144, 1.421256360674537, 0.014876869955218128, 1.1207551152406783, 1.9186330577054185, 0.37381696483523963, 0.42557858633262846, 1.94277102687277, 1.0557334598872137, 0.025629050795524105, 1.4812093905347221, 1.7101244056579534, 0.12655688821872169, 0.7711002528153821, 2.000625542843512, 0.6766070334394763, 0.17733488223635718},
};
const TReference kHighPass = {
    {0.07014517827400671, -0.5611614261920537, 1.964064991672188, -3.928129983344376, 4.910162479180469, -3.928129983344376, 1.964064991672188, -0.5611614261920537, 0.07014517827400671},
    {1.0, -2.9850924955304294, 4.67946764940133, -4.559720209655087, 2.977721142090192, -1.3099142846361223, 0.37629559066747537, -0.06403370170427124, 0.004920564460808992},
    {0.08050983706392219, -0.1977459388173293, -0.46313545830556413, 0.4612138323094396, -0.6720964202298518, -0.6205939003677923, 0.5618369800794701, 0.07831957314199141, -0.44919999905618146, 0.40295182411972597, 0.037364355283356646, -0.45312281282353384, 0.3972087306636823, 0.07875905995922083, -0.47240397560661795, 0.36977138570407947, 0.12075003728386408, -0.4844429714416544, 0.33992731934270826, 0.16113102122120448, -0.4930973876505406, 0.3077916848809227, 0.20031054675575904, -0.49821872538402084, 0.2735419681201515, 0.23797109268632954, -0.49983102656735073, 0.2374727065546992, 0.2739007433534521, -0.49799812375453256, 0.1998225380104266, 0.3079279482350659, -0.49276171229698584, 0.160791433039477, 0.3398774284772078, -0.4841287510914903, 0.12057345995032444, 0.36953847729393985, -0.47208682940464775, 0.0793972788277487, 0.39665872836239907, -0.45664195617783865, 0.037553026354490204, 0.4209679493359153, -0.4378591471514838, -0.004609353435747199, 0.4422203698621695, -0.4158846236111094, -0.04671051137120004, 0.46023447026583053, -0.3909378231690034, -0.08838625961315044},
};
const TReference kBandPass = {
    {0.07435565012525304, 0.0, -0.29742260050101216, 0.0, 0.44613390075151826, 0.0, -0.29742260050101216, 0.0, 0.07435565012525304},
    {1.0, -4.223968652599898, 7.4401573805096435, -7.530644868328356, 5.268712541523436, -2.6825800225788354, 0.8438345582996518, -0.13470818228954734, 0.019197303273586302},
    {0.08534244867097955, 1.6614324633241866, 0.4409358467173944, -0.44532270479759306, 1.630936879863592, 0.6552953450430812, -0.9174351758465382, -0.13783869143155797, 0.8102523030989047, -0.6413973263419728, -0.957605736028614, 0.5609504438700477, -0.04918780993006594, -1.3348339667181408, -0.06327447848328194, 0.4907137471132451, -1.137939419073264, -0.7963522081698192, 0.6572812999978107, -0.49916465550079214, -1.2855230677312752, 0.3491691512529795, 0.24739706444540344, -1.280543403138923, -0.27081130847121904, 0.7302883274337937, -0.7690968939415924, -0.865797534747778, 0.7254930786600009, 0.011158445406672657, -1.1033542279952884, 0.26652365428472363, 0.6900366554972379, -0.8306682653837609, -0.3768540965648125, 0.9513345852066081, -0.15650211116504154, -0.8404032086562315, 0.6924758001179679, 0.6021258734037003, -0.8549298576279939, 0.07515574930417185, 1.0810409228524627, -0.38623040482351734, -0.5591340221426523, 1.0549043088049515, 0.3463509802208856, -0.8653882681612839, 0.5524170024085844, 0.9821920964623907, -0.6726830978630288, -0.15856792988892887},
};
const TReference kBandStop = {
    {0.6837977607130183, 6.373684838810483, 28.85660801466986, 83.14188724464421, 169.01230125433952, 254.67973844348538, 291.2906251072707, 254.6797384434855, 169.01230125433963, 83.14188724464428, 28.856608014669877, 6.373684838810489, 0.6837977607130191},
    {1.0, 8.73192106310034, 37.03665594737831, 100.00141166904768, 190.58051124631476, 269.3551408131452, 289.09084741728145, 237.29465670450026, 147.91159247890013, 68.37373417910524, 22.308852699283847, 4.633756624981051, 0.4675793775565275},
    {0.7848357884932545, 1.9459989985438295, 0.9593806480760574, -0.15493470208971097, 0.8880976468338626, 1.5788307601940776, -0.1057566131855025, 1.444133964369341, 2.5097977594394276, -0.038201601864139234, 0.3315921975702233, 2.4261763018970584, 0.5743502483698395, -0.13593244837691495, 2.1574504592295165, 1.3263690168851905, -0.25669398731346454, 1.3869206189019023, 1.700820875551836, 0.15350321611325593, 0.7657697727018798, 1.710664842216433, 0.8894136365638854, 0.4917064619937318, 1.2034587692459937, 1.4387032042794716, 0.6820071769258718, 0.5266890158784203, 1.6029281509273727, 1.3076961290761513, 0.06928581654648519, 1.2542971925425288, 1.9887511752652296, 0.04791206786915303, 0.5499711814413863, 2.384975305914005, 0.5272320140492002, -0.13200172505264154, 2.2917247899900013, 1.2746189089810196, -0.4672787495593724, 1.7291227769800142, 1.9204319617538077, -0.2882080104817939, 0.980984871493116, 2.1617071579046163, 0.31059431303174456, 0.4144049354032114, 1.889160079654487, 1.0114484679649043, 0.30101946698646864, 1.2627333553820126},
};

// A DC level of 1, two sines and a single spike of 3 at sample 17, so the response shows the
// steady state, two frequencies and an impulse tail together.
double TestInput(int j) { return 1.0 + std::sin(0.37 * j) + 0.5 * std::sin(2.1 * j + 0.3) + (j == 17 ? 3.0 : 0.0); }

// Multiplies two polynomials by convolving their coefficients, so both must be non-empty; for
// example, {1, 2} times {1, 3} gives {1, 5, 6}.
std::vector<double> Multiply(const std::vector<double>& p, const std::vector<double>& q) {
  std::vector<double> product(p.size() + q.size() - 1, 0.0);
  for (size_t i = 0; i < p.size(); ++i)
    for (size_t k = 0; k < q.size(); ++k) product[i + k] += p[i] * q[k];
  return product;
}

// The four kinds behind one face, so that one table of cases covers them.
struct TAnyFilter {
  // Kind picks which one of the four members every call uses; the other three are constructed but
  // stay idle.
  enum TKind { LowPass, HighPass, BandPass, BandStop };
  explicit TAnyFilter(TKind kind) : Kind(kind) {}

  TKind Kind;
  TBWLPF Low;
  TBWHPF High;
  TBWBPF Pass;
  TBWBSF Stop;

  // f2 is used by the band filters only.
  bool Design(int order, double fs, double f1, double f2 = 0) {
    switch (Kind) {
      case LowPass: return Low.Design(order, fs, f1);
      case HighPass: return High.Design(order, fs, f1);
      case BandPass: return Pass.Design(order, fs, f1, f2);
      case BandStop: return Stop.Design(order, fs, f1, f2);
    }
    // Reached only for a Kind outside the four enumerators; it reports a refused design.
    return false;
  }
  // Filters in place, with the vector's length passed as an int count.
  void Filter(std::vector<double>& data) {
    const int n = int(data.size());
    switch (Kind) {
      case LowPass: Low.Filter(n, data.data()); break;
      case HighPass: High.Filter(n, data.data()); break;
      case BandPass: Pass.Filter(n, data.data()); break;
      case BandStop: Stop.Filter(n, data.data()); break;
    }
  }
  // The number of cascaded sections in the active filter, which is zero after a refused design.
  // The tables expect order / 2 sections for low and high pass (order 8 gives 4) and order / 4 for
  // the band filters (order 8 gives 2, order 12 gives 3).
  int Sections() const {
    return Kind == LowPass ? Low.m : Kind == HighPass ? High.m : Kind == BandPass ? Pass.m : Stop.m;
  }
  // The whole filter's numerator and denominator, multiplied out of the sections.
  std::pair<std::vector<double>, std::vector<double>> TransferFunction() const {
    // Both products start as the constant polynomial 1, so each section's factor multiplies in
    // once.
    std::vector<double> b = {1}, a = {1};
    if (Kind == LowPass || Kind == HighPass) {
      // Low and high pass share the second-order cascade base. Each section's numerator is A(1 +
      // 2z^-1 + z^-2) for low pass, with a double zero at z = -1. For high pass it is A(1 - 2z^-1
      // + z^-2), with a double zero at z = 1.
      const TBWSecondOrderCascade& f = Kind == LowPass ? static_cast<const TBWSecondOrderCascade&>(Low) : High;
      const double middle = Kind == LowPass ? 2 : -2;
      for (int i = 0; i < f.m; ++i) {
        b = Multiply(b, {f.A[i], f.A[i] * middle, f.A[i]});
        // d1 and d2 enter the denominator negated, as 1 - d1 z^-1 - d2 z^-2.
        a = Multiply(a, {1, -f.d1[i], -f.d2[i]});
      }
    } else {
      const TBWFourthOrderCascade& f = Kind == BandPass ? static_cast<const TBWFourthOrderCascade&>(Pass) : Stop;
      for (int i = 0; i < f.m; ++i) {
        // Each fourth-order section has the symmetric numerator A(1, -n1, n2, -n1, 1). n1 and n2
        // are single values shared by every section, while A and d1 to d4 differ from section to
        // section.
        b = Multiply(b, {f.A[i], -f.A[i] * f.n1, f.A[i] * f.n2, -f.A[i] * f.n1, f.A[i]});
        a = Multiply(a, {1, -f.d1[i], -f.d2[i], -f.d3[i], -f.d4[i]});
      }
    }
    // Four second-order sections give degree-8 polynomials, so 9 coefficients each; three
    // fourth-order sections give 13.
    return {b, a};
  }
};

struct TDefaultDesign {
  const char* Name;
  TAnyFilter::TKind Kind;
  int Order, Sections;
  double F1, F2;
  const TReference* Reference;
};

// F1 is the upper cut-off or edge and F2 the lower one, for example 30 and 0.3 Hz for band-pass
// and 52 and 48 Hz for band-stop. The reversed orders appear among the refused cases.
const TDefaultDesign kDefaultDesigns[] = {
    {"LowPass", TAnyFilter::LowPass, 8, 4, 30, 0, &kLowPass},
    {"HighPass", TAnyFilter::HighPass, 8, 4, 20, 0, &kHighPass},
    {"BandPass", TAnyFilter::BandPass, 8, 2, 30, 0.3, &kBandPass},
    {"BandStop", TAnyFilter::BandStop, 12, 3, 52, 48, &kBandStop},
};

// Lets googletest print a case by its name instead of dumping its bytes.
void PrintTo(const TDefaultDesign& d, std::ostream* os) { *os << d.Name; }

class DefaultDesign : public ::testing::TestWithParam<TDefaultDesign> {};

// The absolute tolerances, 1e-12 for b and 1e-11 for a, hold for the band-stop's coefficients too,
// even though those reach about 290.
TEST_P(DefaultDesign, MatchesScipysTransferFunction) {
  const TDefaultDesign& d = GetParam();
  TAnyFilter filter{d.Kind};
  ASSERT_TRUE(filter.Design(d.Order, 128, d.F1, d.F2));
  EXPECT_EQ(filter.Sections(), d.Sections);
  const auto [b, a] = filter.TransferFunction();
  ASSERT_EQ(b.size(), d.Reference->B.size());
  ASSERT_EQ(a.size(), d.Reference->A.size());
  for (size_t k = 0; k < b.size(); ++k) {
    EXPECT_NEAR(b[k], d.Reference->B[k], 1e-12) << "b" << k;
    EXPECT_NEAR(a[k], d.Reference->A[k], 1e-11) << "a" << k;
  }
}

// Each sample of the filtered TestInput is compared with the reference response at every 5th
// position.
TEST_P(DefaultDesign, FiltersAsScipysSosfilt) {
  const TDefaultDesign& d = GetParam();
  TAnyFilter filter{d.Kind};
  ASSERT_TRUE(filter.Design(d.Order, 128, d.F1, d.F2));
  std::vector<double> data(kInputLength);
  for (int j = 0; j < kInputLength; ++j) data[size_t(j)] = TestInput(j);
  filter.Filter(data);
  const std::vector<double>& expected = d.Reference->Response;
  // The tolerance scales with the largest reference sample, so it is relative to the response's
  // size rather than absolute.
  double scale = 0;
  for (double y : expected) scale = std::max(scale, std::abs(y));
  // (256 + 5 - 1) / 5 = 52, and the last index checked, 51 * 5 = 255, lies inside the data.
  ASSERT_EQ(expected.size(), size_t((kInputLength + kStride - 1) / kStride));
  for (size_t k = 0; k < expected.size(); ++k)
    EXPECT_NEAR(data[k * kStride], expected[k], 1e-10 * scale) << "sample " << k * kStride;
}

// Each instance is named after its Name field, for example
// Butterworth/DefaultDesign.MatchesScipysTransferFunction/LowPass.
INSTANTIATE_TEST_SUITE_P(Butterworth, DefaultDesign, ::testing::ValuesIn(kDefaultDesigns),
                         [](const auto& info) { return std::string(info.param.Name); });

// Second order, cut-off at a quarter of the sample rate: a = 1, d1 = 0 and
// d2 = -(2 - sqrt 2) / (2 + sqrt 2), so the impulse response is
// A, 2A, A (1 + d2), 2A d2, A d2 (1 + d2), 2A d2^2, ...
TEST(Butterworth, SecondOrderLowPassImpulseResponse) {
  TBWLPF filter;
  // 25 Hz at 100 samples per second is a quarter of the rate, where the closed forms in the
  // comment above hold.
  ASSERT_TRUE(filter.Design(2, 100, 25));
  const double root2 = std::numbers::sqrt2;
  // gain = 1 / (2 + 1.414...) is about 0.293, and d2 is about -0.172.
  const double gain = 1 / (2 + root2), d2 = -(2 - root2) / (2 + root2);
  std::vector<double> data(12, 0.0);
  data[0] = 1;
  filter.Filter(int(data.size()), data.data());
  EXPECT_NEAR(data[0], gain, 1e-15);
  // The loop runs for k = 0 to 4, covering samples 1 to 10 in odd and even pairs; sample 11 is
  // left unchecked.
  for (int k = 0; 2 * k + 2 < int(data.size()); ++k) {
    EXPECT_NEAR(data[size_t(2 * k + 1)], 2 * gain * std::pow(d2, k), 1e-15) << 2 * k + 1;
    EXPECT_NEAR(data[size_t(2 * k + 2)], gain * std::pow(d2, k) * (1 + d2), 1e-15) << 2 * k + 2;
  }
  double sum = 0;  // the DC gain: the whole impulse response adds up to 1
  std::vector<double> rest(400, 0.0);
  // The filter continues from its state, so these 400 zeros carry on the impulse response's tail.
  // Added to the first 12 samples, the whole sum approaches the DC gain.
  filter.Filter(int(rest.size()), rest.data());
  for (double y : data) sum += y;
  for (double y : rest) sum += y;
  EXPECT_NEAR(sum, 1.0, 1e-12);
}

// The amplitude of the component at frequency f (Hz) in the data, fitted
// over whole seconds.
double AmplitudeAt(const std::vector<double>& data, double f, double fs) {
  // c and s are the correlations of the data with a cosine and a sine at f.
  double c = 0, s = 0;
  for (size_t j = 0; j < data.size(); ++j) {
    const double phase = 2 * std::numbers::pi * f * double(j) / fs;
    c += data[j] * std::cos(phase);
    s += data[j] * std::sin(phase);
  }
  const double n = double(data.size());
  // At DC and at half the sample rate the sine part vanishes and the cosine
  // is not halved.
  const bool edge = f == 0 || f == fs / 2;
  // For an interior frequency the amplitude is 2 * sqrt(c^2 + s^2) / n. The result is exact only
  // over whole periods of the tone, which whole seconds give for the whole-hertz tones.
  return edge ? std::abs(c) / n : 2 * std::hypot(c, s) / n;
}

struct TGainCase {
  const char* Name;
  TAnyFilter::TKind Kind;
  int Order;
  double F1, F2;
  double Frequency;  // of the test tone
  double Gain;
};

// The band-pass and band-stop centre lies where cos(2 pi f / fs) = a.
double BandCentre(double f1, double f2, double fs) {
  const double pi = std::numbers::pi;
  return std::acos(std::cos(pi * (f1 + f2) / fs) / std::cos(pi * (f1 - f2) / fs)) * fs / (2 * pi);
}

void PrintTo(const TGainCase& g, std::ostream* os) { *os << g.Name; }

// The amplitude gain of about 0.7071 (half the power) that a Butterworth design has at its cut-off
// and at each band edge.
const double kHalfPower = std::numbers::sqrt2 / 2;

class Gain : public ::testing::TestWithParam<TGainCase> {};

// A tone well after the filter has settled: its amplitude is the design's
// gain at the tone's frequency.
TEST_P(Gain, OfAToneAfterSettling) {
  const TGainCase& g = GetParam();
  constexpr double fs = 128;
  TAnyFilter filter{g.Kind};
  ASSERT_TRUE(filter.Design(g.Order, fs, g.F1, g.F2));
  // The first 40 s (5120 samples) are dropped, so that the start-up transient has died away; the
  // next 60 s (7680 samples) are measured.
  const int settle = 40 * int(fs), measure = 60 * int(fs);
  std::vector<double> data(size_t(settle + measure));
  for (size_t j = 0; j < data.size(); ++j) data[j] = std::cos(2 * std::numbers::pi * g.Frequency * double(j) / fs);
  filter.Filter(data);
  data.erase(data.begin(), data.begin() + settle);
  // An absolute tolerance of 2e-3 covers the remaining transient and the fit's leakage.
  EXPECT_NEAR(AmplitudeAt(data, g.Frequency, fs), g.Gain, 2e-3);
}

// The expected gains are 1 in the pass band, 0 in the stop band and at its centre, and half power
// at each cut-off or edge.
const TGainCase kGains[] = {
    {"LowPassDC", TAnyFilter::LowPass, 8, 30, 0, 0, 1},
    {"LowPassCutoff", TAnyFilter::LowPass, 8, 30, 0, 30, kHalfPower},
    {"LowPassNyquist", TAnyFilter::LowPass, 8, 30, 0, 64, 0},
    {"LowPassSecondOrderCutoff", TAnyFilter::LowPass, 2, 10, 0, 10, kHalfPower},
    {"HighPassDC", TAnyFilter::HighPass, 8, 20, 0, 0, 0},
    {"HighPassCutoff", TAnyFilter::HighPass, 8, 20, 0, 20, kHalfPower},
    {"HighPassNyquist", TAnyFilter::HighPass, 8, 20, 0, 64, 1},
    {"BandPassDC", TAnyFilter::BandPass, 8, 30, 0.3, 0, 0},
    {"BandPassCentre", TAnyFilter::BandPass, 8, 30, 0.3, BandCentre(30, 0.3, 128), 1},
    {"BandPassLowerEdge", TAnyFilter::BandPass, 8, 30, 0.3, 0.3, kHalfPower},
    {"BandPassUpperEdge", TAnyFilter::BandPass, 8, 30, 0.3, 30, kHalfPower},
    {"BandPassNyquist", TAnyFilter::BandPass, 8, 30, 0.3, 64, 0},
    {"BandStopDC", TAnyFilter::BandStop, 12, 52, 48, 0, 1},
    {"BandStopCentre", TAnyFilter::BandStop, 12, 52, 48, BandCentre(52, 48, 128), 0},
    {"BandStopLowerEdge", TAnyFilter::BandStop, 12, 52, 48, 48, kHalfPower},
    {"BandStopUpperEdge", TAnyFilter::BandStop, 12, 52, 48, 52, kHalfPower},
    {"BandStopNyquist", TAnyFilter::BandStop, 12, 52, 48, 64, 1},
};

INSTANTIATE_TEST_SUITE_P(Butterworth, Gain, ::testing::ValuesIn(kGains),
                         [](const auto& info) { return std::string(info.param.Name); });

struct TRefusedCase {
  const char* Name;
  TAnyFilter::TKind Kind;
  int Order;
  double Fs, F1, F2;
};

void PrintTo(const TRefusedCase& c, std::ostream* os) { *os << c.Name; }

class RefusedDesign : public ::testing::TestWithParam<TRefusedCase> {};

// A refused design has no sections, so the data pass unchanged, and says why.
TEST_P(RefusedDesign, SaysWhyAndFiltersNothing) {
  const TRefusedCase& c = GetParam();
  TAnyFilter filter{c.Kind};
  // A sound design comes first, so the test shows that a refused Design removes earlier sections
  // rather than simply never having had any. For band-stop the extra 20 gives the edges 30 and
  // 20.3 Hz, upper edge first.
  ASSERT_TRUE(filter.Design(8, 128, 30, 0.3 + (c.Kind == TAnyFilter::BandStop ? 20 : 0)));  // a sound design first
  EXPECT_FALSE(filter.Design(c.Order, c.Fs, c.F1, c.F2));
  EXPECT_EQ(filter.Sections(), 0);
  const bool band = c.Kind == TAnyFilter::BandPass || c.Kind == TAnyFilter::BandStop;
  // An empty problem text means a sound design, so a non-empty one confirms that the refusal is
  // explained.
  EXPECT_NE(band ? BWBandDesignProblem(c.Order, c.Fs, c.F1, c.F2) : BWDesignProblem(c.Order, c.Fs, c.F1), "");
  std::vector<double> data = {1, -2, 3.5, 0, 7};
  const std::vector<double> before = data;
  filter.Filter(data);
  EXPECT_EQ(data, before);
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();

// The cases cover cut-offs at zero, at or above half the rate, or NaN. They also cover a zero or
// infinite rate, odd, zero, negative or too-small orders, and reversed or equal edges. The last
// groups are values whose coefficients overflow or whose poles round onto the unit circle.
const TRefusedCase kRefused[] = {
    {"LowPassZeroCutoff", TAnyFilter::LowPass, 8, 128, 0, 0},
    {"LowPassNegativeCutoff", TAnyFilter::LowPass, 8, 128, -5, 0},
    {"LowPassCutoffAtHalfRate", TAnyFilter::LowPass, 8, 128, 64, 0},
    {"LowPassCutoffAboveHalfRate", TAnyFilter::LowPass, 8, 100, 60, 0},
    {"LowPassNaNCutoff", TAnyFilter::LowPass, 8, 128, kNaN, 0},
    {"LowPassZeroRate", TAnyFilter::LowPass, 8, 0, 30, 0},
    {"LowPassOddOrder", TAnyFilter::LowPass, 3, 128, 30, 0},
    {"LowPassZeroOrder", TAnyFilter::LowPass, 0, 128, 30, 0},
    {"HighPassCutoffAboveHalfRate", TAnyFilter::HighPass, 8, 128, 100, 0},
    {"HighPassNegativeOrder", TAnyFilter::HighPass, -2, 128, 20, 0},
    {"BandPassEdgesReversed", TAnyFilter::BandPass, 8, 128, 0.3, 30},
    {"BandPassEdgesEqual", TAnyFilter::BandPass, 8, 128, 30, 30},
    {"BandPassLowerEdgeZero", TAnyFilter::BandPass, 8, 128, 30, 0},
    {"BandPassUpperEdgeAtHalfRate", TAnyFilter::BandPass, 8, 128, 64, 0.3},
    {"BandPassOrderTwo", TAnyFilter::BandPass, 2, 128, 30, 0.3},
    {"BandPassOrderSix", TAnyFilter::BandPass, 6, 128, 30, 0.3},
    {"BandStopEdgesReversed", TAnyFilter::BandStop, 12, 128, 48, 52},
    {"BandStopUpperEdgeAboveHalfRate", TAnyFilter::BandStop, 12, 100, 52, 48},
    {"BandStopNaNEdge", TAnyFilter::BandStop, 12, 128, 52, kNaN},
    {"BandStopInfiniteRate", TAnyFilter::BandStop, 12, std::numeric_limits<double>::infinity(), 52, 48},
    // pi x the cut-off overflows: the coefficients would not be numbers.
    {"HighPassCoefficientsNotNumbers", TAnyFilter::HighPass, 8, 1.7e308, 8e307, 0},
    {"LowPassCoefficientsNotNumbers", TAnyFilter::LowPass, 2, 1.7e308, 8e307, 0},
    {"BandPassCoefficientsNotNumbers", TAnyFilter::BandPass, 8, 1.7e308, 8e307, 1e307},
    // The cut-off's square vanishes beside 1: a pole rounds onto z = 1.
    {"HighPassPoleOnTheUnitCircle", TAnyFilter::HighPass, 2, 884, 8e-8, 0},
    {"LowPassPoleOnTheUnitCircle", TAnyFilter::LowPass, 8, 128, 1e-7, 0},
    // Within rounding of half the rate: a pole at z = -1.
    {"LowPassPoleAtHalfRate", TAnyFilter::LowPass, 8, 128, std::nextafter(64.0, 0.0), 0},
    {"BandPassEdgesWithinRounding", TAnyFilter::BandPass, 8, 128, 30.0000000001, 30},
    {"BandPassLowerEdgeWithinRoundingOfZero", TAnyFilter::BandPass, 8, 128, 30, 1e-300},
    {"BandStopUpperEdgeWithinRoundingOfHalfRate", TAnyFilter::BandStop, 12, 128, std::nextafter(64.0, 0.0), 48},
};

INSTANTIATE_TEST_SUITE_P(Butterworth, RefusedDesign, ::testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.Name); });

// Each problem text only needs to contain the expected phrase; the second case shows that half of
// 884 Hz is reported as 442 Hz.
TEST(Butterworth, RefusalsNameCoefficientsThatAreNotNumbersAndPolesOnTheCircle) {
  const struct {
    std::string Problem;
    const char* Says;
  } cases[] = {
      {BWDesignProblem(8, 1.7e308, 8e307), "too large to compute the filter's coefficients"},
      {BWBandDesignProblem(8, 1.7e308, 8e307, 1e307), "too large to compute the filter's coefficients"},
      {BWDesignProblem(2, 884, 8e-8), "8e-08 Hz lies too near 0 Hz or half the sample rate (442 Hz)"},
      {BWBandDesignProblem(8, 128, 30, 1e-300), "the filter's poles would lie on the unit circle"},
  };
  for (const auto& c : cases) EXPECT_NE(c.Problem.find(c.Says), std::string::npos) << c.Problem;
}

// Cut-offs and edges near the limits but clear of rounding still design.
TEST(Butterworth, DesignsNearTheLimitsStaySound) {
  // Each case sits just inside a refused case above, for example 63.9 Hz beside 64 Hz and 1e-3 Hz
  // at 884 Hz beside 8e-8 Hz, so the limits refuse only the values that rounding spoils.
  const struct {
    TAnyFilter::TKind Kind;
    int Order;
    double Fs, F1, F2;
  } cases[] = {
      {TAnyFilter::HighPass, 8, 1000, 0.01, 0}, {TAnyFilter::LowPass, 2, 884, 1e-3, 0},
      {TAnyFilter::LowPass, 8, 128, 63.9, 0},   {TAnyFilter::BandPass, 8, 128, 30, 0.01},
      {TAnyFilter::BandStop, 12, 128, 63, 1},   {TAnyFilter::BandPass, 4, 128, 30.01, 30},
  };
  for (const auto& c : cases) {
    TAnyFilter filter{c.Kind};
    EXPECT_TRUE(filter.Design(c.Order, c.Fs, c.F1, c.F2)) << c.Kind << " " << c.F1 << " " << c.F2;
  }
}

// Filter continues from where the last call stopped; Design starts afresh.
TEST(Butterworth, FilterContinuesAcrossCallsAndDesignRestarts) {
  // whole is filtered in one call of 300 samples. parts is filtered in calls of 100 and 200
  // samples. again is filtered in one call after a fresh Design.
  std::vector<double> whole(300);
  for (int j = 0; j < 300; ++j) whole[size_t(j)] = TestInput(j);
  std::vector<double> parts = whole, again = whole;
  TBWBSF filter;
  ASSERT_TRUE(filter.Design(12, 128, 52, 48));
  filter.Filter(300, whole.data());
  ASSERT_TRUE(filter.Design(12, 128, 52, 48));
  filter.Filter(100, parts.data());
  filter.Filter(200, parts.data() + 100);
  // The vectors must match exactly, not merely nearly: the split calls must run the same
  // arithmetic as the single call.
  EXPECT_EQ(parts, whole);
  ASSERT_TRUE(filter.Design(12, 128, 52, 48));
  filter.Filter(300, again.data());
  EXPECT_EQ(again, whole);
  // A zero count must not touch the pointer.
  filter.Filter(0, nullptr);  // nothing to do
}

}  // namespace
