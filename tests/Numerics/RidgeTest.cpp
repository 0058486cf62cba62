/*
 * Exercises solveRidge, which solves a square system after adding a ridge term to the diagonal. A
 * singular system comes back as an empty result, while sizes that do not match throw, and the
 * cases keep these two outcomes apart.
 */
#include "Numerics/Ridge.h"

#include <Eigen/Dense>
#include <gtest/gtest.h>

namespace aerlo {
namespace {

// Takes the column count from the first row, so there must be at least one row and none may be
// longer than the first.
Eigen::MatrixXd matrix(std::initializer_list<std::initializer_list<double>> rows) {
    Eigen::MatrixXd m(Eigen::Index(rows.size()), Eigen::Index(rows.begin()->size()));
    Eigen::Index r = 0;
    for (auto row : rows) {
        Eigen::Index c = 0;
        for (double v : row) m(r, c++) = v;
        ++r;
    }
    return m;
}

TEST(Ridge, PivotsPastAZeroDiagonalAndRefusesASingularSystem) {
    // The rows read y = 2 and x = 3, so elimination has to exchange them before it can divide.
    const auto swapped = solveRidge(matrix({{0, 1}, {1, 0}}), Eigen::Vector2d(2, 3), 0);
    ASSERT_TRUE(swapped);
    EXPECT_DOUBLE_EQ((*swapped)(0), 3);
    EXPECT_DOUBLE_EQ((*swapped)(1), 2);

    EXPECT_FALSE(solveRidge(matrix({{0, 0}, {0, 1}}), Eigen::Vector2d(1, 1), 0));
    // A pivot that a tiny ridge lifts just above the threshold is still solved.
    EXPECT_TRUE(solveRidge(matrix({{0, 0}, {0, 1}}), Eigen::Vector2d(1, 1), 1e-6));

    const auto empty = solveRidge(Eigen::MatrixXd(0, 0), Eigen::VectorXd(0), 1);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->size(), 0);
}

TEST(Ridge, RidgeTermScalesWithLargeDiagonals) {
    // Up to 1 the diagonal gains λ; above it, λ times itself.
    struct Case { double diagonal, lambda, effective; };
    for (const Case& c : {Case{0.5, 1e-6, 0.500001}, Case{1, 1e-6, 1.000001}, Case{2000, 1e-6, 2000.002}}) {
        // With one unknown and a right-hand side of 1 the solution is the reciprocal of the
        // diagonal after the ridge, which makes that sum visible.
        const auto x = solveRidge(matrix({{c.diagonal}}), Eigen::VectorXd::Constant(1, 1), c.lambda);
        ASSERT_TRUE(x);
        EXPECT_NEAR((*x)(0), 1 / c.effective, 1e-15) << c.diagonal;
    }
}

TEST(Ridge, MatchesADirectSolveOfAWellPosedSystem) {
    Eigen::MatrixXd m(6, 6);
    m << 4, 1, 0, 2, 0, 1,  //
        1, 5, 1, 0, 1, 0,   //
        0, 1, 6, 1, 0, 2,   //
        2, 0, 1, 7, 1, 0,   //
        0, 1, 0, 1, 8, 1,   //
        1, 0, 2, 0, 1, 9;
    Eigen::VectorXd b(6);
    b << 1, -2, 3, -4, 5, -6;
    // A λ of 0 leaves the matrix unchanged, so Eigen's own LU solution is a fair reference.
    const auto x = solveRidge(m, b, 0);
    ASSERT_TRUE(x);
    EXPECT_LT((*x - m.partialPivLu().solve(b)).norm(), 1e-12);
    EXPECT_THROW(solveRidge(m, Eigen::VectorXd(5), 0), std::invalid_argument);
}

} // namespace
} // namespace aerlo
