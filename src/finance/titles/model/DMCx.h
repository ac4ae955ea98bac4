#pragma once
// The data module of one cash box (cx) and the checks of a launch date against the box's
// closings of every company.
#include "framework/data/DataModuleBase.h"

#include <QDateTime>

class TDMCx : public TDataModuleBase {
public:
    explicit TDMCx(QObject *dono = nullptr);

    // False for cash box 0; otherwise whether the date's day is after the box's last closing
    // in any company.
    static bool CaixaAbertoNaData(int caixa, const QDateTime &data);
    // The same, showing the warning "Data de Lançamento não permitida. Caixa fechado para a
    // Data : dd/mm/yyyy" when refused (the company is not used).
    static bool ValidarDataCaixa(int caixa, int empresa, const QDateTime &data);

    static inline const QString Entidade = QStringLiteral("o Caixa ");
};
