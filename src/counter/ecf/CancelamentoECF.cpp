/*
 * Ties a fiscal printer's last coupon to its invoice and cancels the two together.
 * LerUltimoCupomECF asks the printer for the coupon and finds the invoice, whose code the caller
 * then passes to CancelarUltimoCupomComNota. The three classes plug the time limit into the
 * inherited cancellation through its factory methods: the manager creates the cancellation, which
 * creates the validator.
 */
#include "counter/ecf/CancelamentoECF.h"

#include "framework/core/Excecao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/devices/ImpressoraFiscal.h"
#include "framework/devices/RetornoBematech.h"
#include "framework/session/Sessao.h"
#include "framework/text/TextoVariant.h"

#include <QLocale>

void TValidadorCancelamentoECF::Validar()
{
    TValidadorCancelamentoNotaFiscal::Validar();
    VerificarLimiteTempo();
}

void TValidadorCancelamentoECF::VerificarLimiteTempo()
{
    const QDateTime entrada = SelecionarValor(QStringLiteral("select nfcadhorario from nf where nfcod = :0 "), m_nfcod).toDateTime();
    // Integer division drops the started hour: 24 h 59 min is 89940 s, giving 24, which passes,
    // and refusal begins at 25 full hours. qAbs applies the limit equally to an entry time ahead
    // of the server's clock.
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
    // The constructor takes the reason before the batch flag, the reverse of this method's
    // parameters.
    return std::make_unique<TCancelamentoECF>(nfcod, empresa, motivo, controleLote);
}

int NotaDoCupomECF(int cupom, const QString &serie)
{
    if (cupom <= 0) return 0;
    // A coupon number can occur on several invoices of the company, and the highest nfcod wins.
    // This lookup ignores the printer's serial; the fallback through nfecf compares it, without
    // trailing spaces.
    const int nota = ValorInteiro(
        SelecionarValor(QStringLiteral("select nfcod from nf where nf_num_cupom = :0 and nfempparcod = :1 order by nfcod desc limit 1"), {cupom, EmpresaAtual}));
    if (nota > 0) return nota;
    return ValorInteiro(SelecionarValor(QStringLiteral("select nfecfnfcod from nfecf join nf on nfcod = nfecfnfcod and nfempparcod = :0"
                                                       " where nfecfcupom = :1 and rtrim(nfecfnumserie) = rtrim(:2) limit 1"),
                                        {EmpresaAtual, cupom, serie}));
}

TUltimoCupomECF LerUltimoCupomECF(IImpressoraFiscal &impressora)
{
    TUltimoCupomECF u;
    QString cupom(6, u' '), serie(15, u' ');
    if (!VerificarRetornoBematech(impressora.NumeroCupom(cupom))) return u;
    // the printer's status read (a NAK is told); its lines are not shown here
    StatusImpressoraMFD(impressora);
    impressora.NumeroSerie(serie);
    // Set before the invoice search, so a coupon read without a matching invoice returns lido true
    // and nota 0, distinct from a printer refusal.
    u.lido = true;
    u.cupom = cupom.trimmed();
    u.serieImpressora = serie.trimmed();
    u.nota = NotaDoCupomECF(u.cupom.toInt(), u.serieImpressora);
    if (u.nota <= 0) return u;
    const auto c = AbrirConsulta(QStringLiteral("select nfnum, nfserie, nfparcod, pardes, nfvc from nf join par on parcod = nfparcod where nfcod = :0"),
                                 u.nota);
    if (c->vazia()) return u;
    u.numero = ValorTexto(c->valor(0));
    u.serie = ValorTexto(c->valor(1));
    u.parceiro = ValorTexto(c->valor(2));
    u.nome = ValorTexto(c->valor(3));
    u.valor = TextoVariant(QVariant::fromValue(ValorDecimal(c->valor(4))));
    return u;
}

bool CancelarUltimoCupomComNota(IImpressoraFiscal &impressora, int notaFiscal)
{
    if (notaFiscal <= 0) throw Excecao(QStringLiteral("O último cupom não se refere à uma venda.\r\nNão é possível realizar o cancelamento"));
    TGerenteCancelamentoECF gerente(notaFiscal, QStringLiteral("Cancelamento de ECF"));
    // A broken rule discovered after CancelaCupom would leave a cancelled coupon beside a standing
    // invoice, so the rules run first.
    gerente.Validar();
    // the printer's answer is the confirmation: a refused cancellation leaves the invoice alone
    if (!VerificarRetornoBematech(impressora.CancelaCupom())) return false;
    gerente.Cancelar();
    return true;
}
