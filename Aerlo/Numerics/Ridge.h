#pragma once

#include <Eigen/Core>

#include <optional>

namespace aerlo {

// Solves the normal equations A x = b of a least-squares fit with a ridge term by Gauss-Jordan elimination
// with partial pivoting. The ridge adds λ to a diagonal element of at most 1 and λ × the element to a larger
// one, so it scales with the data. None when a pivot is 1e-12 or smaller (the system is singular); an empty
// system has the empty solution. A must be square and b as long as A is tall.
std::optional<Eigen::VectorXd> solveRidge(Eigen::MatrixXd a, Eigen::VectorXd b, double lambda);

} // namespace aerlo
