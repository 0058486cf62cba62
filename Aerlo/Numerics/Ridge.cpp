/*
 * Adds the ridge to the diagonal, then clears each column above and below its pivot, so no back
 * substitution is needed: every unknown is one division at the end.
 */
#include "Numerics/Ridge.h"

#include <Eigen/Dense>

#include <cmath>
#include <stdexcept>

namespace aerlo {

std::optional<Eigen::VectorXd> solveRidge(Eigen::MatrixXd a, Eigen::VectorXd b, double lambda) {
    const Eigen::Index n = a.rows();
    if (a.cols() != n || b.size() != n) throw std::invalid_argument("solveRidge: A must be square and match b");
    for (Eigen::Index j = 0; j < n; ++j) {
        double& d = a(j, j);
        // With λ = 0.1, an element of 0.5 becomes 0.6 and one of 4 becomes 4.4.
        d += d <= 1 ? lambda : lambda * d;
    }
    for (Eigen::Index k = 0; k < n; ++k) {
        Eigen::Index pivot = k;
        for (Eigen::Index r = k + 1; r < n; ++r)
            if (std::abs(a(r, k)) > std::abs(a(pivot, k))) pivot = r;
        // Written so that a NaN pivot also counts as singular.
        if (!(std::abs(a(pivot, k)) > 1e-12)) return std::nullopt;
        if (pivot != k) {
            a.row(k).swap(a.row(pivot));
            std::swap(b(k), b(pivot));
        }
        const Eigen::Index width = n - k;
        for (Eigen::Index l = 0; l < n; ++l) {
            if (l == k) continue;
            const double factor = a(l, k) / a(k, k);
            // Columns left of k can be skipped: earlier rounds have already made them zero in the
            // pivot row.
            a.row(l).tail(width) -= factor * a.row(k).tail(width);
            b(l) -= factor * b(k);
        }
    }
    return Eigen::VectorXd(b.array() / a.diagonal().array());
}

} // namespace aerlo
