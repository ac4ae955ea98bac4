/*
 * Cancels a fiscal coupon together with its invoice. NotaDoCupomECF finds the invoice of a coupon,
 * and CancelarUltimoCupomComNota takes it through validation, the printer and the invoice
 * cancellation, in that order. The factory overrides plug in the validator that adds a time limit
 * to the ordinary invoice checks.
 */
#include "sales/counter/ecf/CancelamentoECF.h"

#include "framework/core/Excecao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/devices/ImpressoraFiscal.h"
#include "framework/devices/RetornoBematech.h"
#include "framework/session/Sessao.h"

#include <QLocale>

void TValidadorCancelamentoECF::Validar()
{
    TValidadorCancelamentoNotaFiscal::Validar();
    VerificarLimiteTempo();
}

void TValidadorCancelamentoECF::VerificarLimiteTempo()
{
    const QDateTime entrada = SelecionarValor(QStringLiteral("select nfcadhorario from nf where nfcod = :0 "), m_nfcod).toDateTime();
    // Whole hours only: 7199 seconds count as 1, so the refusal starts at LimiteHoras + 1 full
    // hours. The server clock is used, and qAbs makes the order of the two times irrelevant.
    const qint64 horas = qAbs(entrada.secsTo(DataHoraServidor())) / 3600;
    if (horas <= LimiteHoras) return;
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    throw Excecao(QStringLiteral("Esse Cupom não pode ser cancelado pois ultrapassou o limite de tempo para cancelamento.\r\nDt. Cupom: ") +
                  entrada.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) + QStringLiteral("\r\nDiferença:") + br.toString(horas) +
                  QStringLiteral(" hora(s).\r\nLimite   : ") + br.toString(LimiteHoras) + QStringLiteral(" hora(s)."));
}

std::unique_ptr<TValidadorCancelamentoNotaFiscal> TCancelamentoECF::CriarValidador(int nfcod, int empresa)
{
    return std::make_unique<TValidadorCancelamentoECF>(nfcod, empresa);
}

std::unique_ptr<TCancelamentoNotaFiscal> TGerenteCancelamentoECF::CriarCancelamento(int nfcod, int empresa, bool controleLote, const QString &motivo)
{
    // The constructor takes motivo before controleLote, the reverse of this method's parameters.
    return std::make_unique<TCancelamentoECF>(nfcod, empresa, motivo, controleLote);
}

int NotaDoCupomECF(int cupom, const QString &serie)
{
    if (cupom <= 0) return 0;
    // If several invoices of the company carry the coupon number, the highest nfcod wins: 50 and
    // 90 give 90. The printer's serial number counts only in the second lookup.
    const int nota = ValorInteiro(
        SelecionarValor(QStringLiteral("select nfcod from nf where nf_num_cupom = :0 and nfempparcod = :1 order by nfcod desc limit 1"), {cupom, EmpresaAtual}));
    if (nota > 0) return nota;
    return ValorInteiro(SelecionarValor(QStringLiteral("select nfecfnfcod from nfecf join nf on nfcod = nfecfnfcod and nfempparcod = :0"
                                                       " where nfecfcupom = :1 and rtrim(nfecfnumserie) = rtrim(:2) limit 1"),
                                        {EmpresaAtual, cupom, serie}));
}

bool CancelarUltimoCupomComNota(IImpressoraFiscal &impressora, int notaFiscal)
{
    if (notaFiscal <= 0) throw Excecao(QStringLiteral("O último cupom não se refere à uma venda.\r\nNão é possível realizar o cancelamento"));
    TGerenteCancelamentoECF gerente(notaFiscal, QStringLiteral("Cancelamento de ECF"));
    // Validation throws before the printer is asked, so an invoice that may not be cancelled
    // leaves its coupon untouched.
    gerente.Validar();
    // the printer's answer is the confirmation: a refused cancellation leaves the invoice alone
    if (!VerificarRetornoBematech(impressora.CancelaCupom())) return false;
    gerente.Cancelar();
    return true;
}
