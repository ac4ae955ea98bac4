/*
 * Reads one representative's debit/credit figures from f_calc_debcred with a single select and
 * carries them by position. The column list both writes the select and decides which slot of
 * TDebitoCreditoRCA::valores each result fills, so its order is a contract with the accessors of
 * the struct.
 */
#include "registers/parties/representatives/DebitoCreditoRCA.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/data/FormatoCampo.h"

const QStringList &ColunasDebitoCreditoRCA()
{
    // The position is the index: grupo(2, 3) reads 2 * 4 + 3 = 11, which is dc_devol_percdebcred,
    // and saldo() reads 20, dc_saldo.
    static const QStringList colunas = {
        QStringLiteral("dc_pv_vltab"),       QStringLiteral("dc_pv_vl"),         QStringLiteral("dc_pv_vldebcred"),
        QStringLiteral("dc_pv_percdebcred"), QStringLiteral("dc_fat_vltab"),     QStringLiteral("dc_fat_vl"),
        QStringLiteral("dc_fat_vldebcred"),  QStringLiteral("dc_fat_percdebcred"), QStringLiteral("dc_devol_vltab"),
        QStringLiteral("dc_devol_vl"),       QStringLiteral("dc_devol_vldebcred"), QStringLiteral("dc_devol_percdebcred"),
        QStringLiteral("dc_bonif_vltab"),    QStringLiteral("dc_bonif_vl"),      QStringLiteral("dc_bonif_vldebcred"),
        QStringLiteral("dc_bonif_percdebcred"), QStringLiteral("dc_troca_vltab"), QStringLiteral("dc_troca_vl"),
        QStringLiteral("dc_troca_vldebcred"), QStringLiteral("dc_troca_percdebcred"), QStringLiteral("dc_saldo"),
        QStringLiteral("dc_vlextra"),        QStringLiteral("dc_bonus_pv_vl"),   QStringLiteral("dc_bonus_nf_vl"),
    };
    return colunas;
}

TDebitoCreditoRCA CalcularDebitoCreditoRCA(int empresa, int rca, const QString &usaDebitoCredito)
{
    TDebitoCreditoRCA r;
    if (rca <= 0 || usaDebitoCredito.trimmed() != QLatin1String("S")) return r;
    const QString sql = QStringLiteral("select ") + ColunasDebitoCreditoRCA().join(u',') +
                        QStringLiteral(" from f_calc_debcred(:0,:1,null,null,null) where dc_rca_cod = :2");
    // The code goes in twice, as an argument of the function (:1) and as the row filter (:2).
    const QVariantList v = SelecionarValor(sql, {empresa, rca, rca}).toList();
    // Stops at the shorter of the two sizes, so a missing row leaves the values at their defaults.
    for (int i = 0; i < TDebitoCreditoRCA::Quantidade && i < v.size(); ++i) r.valores[size_t(i)] = ValorDecimal(v[i]);
    return r;
}

QString FormatarDebitoCreditoRCA(const Decimal &valor) { return FormatarNumero(QStringLiteral("#,##0.00"), valor); }
