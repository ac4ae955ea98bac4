#pragma once
// The representative's debit/credit position as the database computes it (f_calc_debcred)
// for the current company: for orders, invoiced, returned, bonus and exchange sales the
// table value, the sale value, the debit/credit amount and its percentage; then the balance,
// the current-account amount and the order and invoice bonuses.
#include "framework/core/Decimal.h"

#include <QString>
#include <QStringList>
#include <array>

struct TDebitoCreditoRCA {
    static constexpr int Quantidade = 24;
    std::array<Decimal, Quantidade> valores{};

    // The groups in order: 0 "Pedido", 1 "Faturado", 2 "Devolvido", 3 "Bonificação", 4 "Troca";
    // the columns of a group: 0 "Vlr Tab.", 1 "Vlr Ven.", 2 "R$ Déb/Créd", 3 "% Déb/Créd".
    const Decimal &grupo(int g, int coluna) const { return valores[size_t(g * 4 + coluna)]; }
    const Decimal &saldo() const { return valores[20]; }
    const Decimal &vlExtra() const { return valores[21]; }
    const Decimal &bonusPV() const { return valores[22]; }
    const Decimal &bonusNF() const { return valores[23]; }
};

// The 24 columns of f_calc_debcred, in the order of TDebitoCreditoRCA::valores.
const QStringList &ColunasDebitoCreditoRCA();

// The position of the representative in the company: zeros (without asking the server) when
// the code is not above 0 or he does not use debit/credit ("S").
TDebitoCreditoRCA CalcularDebitoCreditoRCA(int empresa, int rca, const QString &usaDebitoCredito);

// A value as the panel shows it: "#,##0.00".
QString FormatarDebitoCreditoRCA(const Decimal &valor);
