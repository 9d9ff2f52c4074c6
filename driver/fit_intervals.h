// How well the measured bands determine the inputs of a least-squares fit, from the local
// curvature of the sum of squared residuals (the Gauss–Newton approximation JᵀJ of its
// Hessian, J the residuals' Jacobian at the fitted point): the covariance s²·(JᵀJ)⁻¹ with
// s² the residuals' variance, 95 % half-widths with Student's t, and the correlations that
// show inputs trading off against each other.
#pragma once

#include <optional>
#include <vector>

namespace orvik {

struct IntervalEstimate {
  // Per input, the half-width of its 95 % interval in the coordinates the Jacobian was taken
  // in; nothing where the data give none: an input that changes no residual, inputs whose
  // columns are linearly dependent, or no more bands than inputs (no scatter to scale by).
  std::vector<std::optional<double>> halfWidth;
  // The correlation of each pair of inputs (1 on the diagonal). Where JᵀJ is singular, the
  // cosine between the Jacobian's columns with its sign turned, which is what the
  // correlation of two inputs tends to as their columns become parallel; 0 for an input
  // that changes no residual.
  std::vector<std::vector<double>> correlation;
};

// `columns` holds one column of the Jacobian per input, each with one derivative per band;
// `sumOfSquares` is the residuals' sum of squares at the fitted point.
IntervalEstimate EstimateIntervals(const std::vector<std::vector<double>>& columns,
                                   double sumOfSquares);

// The 97.5 % quantile of Student's t distribution: the factor of a two-sided 95 % interval.
double StudentT975(int degreesOfFreedom);

}  // namespace orvik
