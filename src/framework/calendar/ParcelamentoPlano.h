#pragma once
// The instalments of a payment plan for a total: values split as DividirValorParcelas, due
// dates from a base date by the plan's day list, moved by the program-wide rules below.
#include "framework/core/Decimal.h"

#include <QDateTime>
#include <QString>
#include <vector>

// Days added to every due date the plans compute; 0 unless the invoicing engine sets it for
// the invoice it is building.
inline int DiasAdicionaisVencimento = 0;
// Company settings loaded with the session (conf_parcdiasemana, conf_parcferiado = "S"):
// due dates fall on weekdays only, and then not on holidays either.
inline bool ParcelaDiaSemana = false;
inline bool ParcelaFeriado = false;

class TParcela {
public:
    int Numero = 0;            // from 1
    QDateTime Vencimento;
    Decimal Valor;
};

class TParcelamentoPlano {
public:
    // Reads the plan's condition (plpgcondicao); the base date is the server's date and time.
    TParcelamentoPlano(int plano, const Decimal &total);
    TParcelamentoPlano(int plano, const Decimal &total, const QDateTime &dataBase);

    int Plano() const { return m_plano; }
    const QString &Condicao() const { return m_condicao; }   // with a final ";"
    int NumeroParcelas() const { return int(m_parcelas.size()); }
    const Decimal &Total() const { return m_total; }
    const QDateTime &DataBase() const { return m_dataBase; }
    const std::vector<TParcela> &Parcelas() const { return m_parcelas; }   // in number order

private:
    void montar();
    int m_plano;
    QString m_condicao;
    Decimal m_total;
    QDateTime m_dataBase;
    std::vector<TParcela> m_parcelas;
};
