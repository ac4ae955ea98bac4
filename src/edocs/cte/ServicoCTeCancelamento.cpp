/*
 * Cancels a CT-e by first reading its facts, then running every check, then talking to the
 * authority, and last changing the local tables. The authority steps store their protocol in
 * ctexml outside the local transaction, so that column serves as memory between runs: when the
 * local part fails, a second run finds the protocol and goes straight on to it. Refusals are
 * raised as Excecao, which stops the steps that follow. Cancelar fixes the order; the other public
 * methods rely on it and repeat few of its checks.
 */
#include "edocs/cte/ServicoCTeCancelamento.h"

#include "edocs/cte/ServicoSefazCTe.h"
#include "edocs/cte/SchemaCTe.h"
#include "edocs/xml/AssinadorXML.h"
#include "framework/business/LancamentoTitulos.h"
#include "framework/core/Excecao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/session/Sessao.h"
#include "framework/text/TratamentoTexto.h"

namespace {

struct FatosCTe {
    bool numerado = false, enviado = false, fiscal = false;
};

// Both joins are left joins, so a CT-e with no ctexml row or no operation still gives a row, with
// '' in place of the nulls; an empty result therefore means that the CT-e itself does not exist.
FatosCTe fatosCTe(int ctecod)
{
    const auto q = AbrirConsulta(QStringLiteral("select ctenum, coalesce(trim(ctexml_infprot_nprot), '') as nprot, coalesce(opnfsta, '') as opnfsta, "
                                                "coalesce(opnfesp, '') as opnfesp from cte left join ctexml on ctexmlctecod = ctecod "
                                                "left join opnf on opnfcod = cteopnfcod where ctecod = :0"),
                                 ctecod);
    if (q->vazia()) throw Excecao(QStringLiteral("Não foi possível encontrar o CT-e Código: %1").arg(ctecod));
    FatosCTe f;
    f.numerado = q->inteiro(QStringLiteral("ctenum")) > 0;
    f.enviado = !q->texto(QStringLiteral("nprot")).isEmpty();
    // Both conditions must hold. With no operation found, opnfesp is '' and the CT-e counts as not
    // fiscal, so Cancelar announces "Gerencial" and leaves the authority out.
    f.fiscal = q->texto(QStringLiteral("opnfsta")).trimmed() != QLatin1String("G") && q->texto(QStringLiteral("opnfesp")).trimmed() == QLatin1String("CT");
    return f;
}

// The column name goes in through arg() because SQL cannot bind an identifier; the code is bound
// as usual. Each call is a query of its own, so it sees a protocol written moments before, and a
// null column reads as empty text.
QString colunaCTeXML(const char *coluna, int ctecod)
{
    // the column is one of this file's fixed names
    return ValorTexto(SelecionarValor(QStringLiteral("select trim(coalesce(%1, '')) from ctexml where ctexmlctecod = :0").arg(QLatin1String(coluna)), ctecod));
}

// Seconds are dropped: 14:07:59 is stored as 14:07. In the format, MM is the month and mm the
// minutes.
QString dataHoraSefaz(const QDateTime &d) { return d.toString(QStringLiteral("dd/MM/yyyy hh:mm")); }

// The authority asks a justification of 15 to 255 characters.
void validarJustificativaSefaz(const QString &justificativa)
{
    // The length is taken without the outer spaces, so 14 letters padded with blanks are still
    // refused.
    if (justificativa.trimmed().size() < 15 || justificativa.trimmed().size() > 255)
        throw Excecao(QStringLiteral("A Justificativa de Cancelamento deve ter de 15 a 255 caracteres."));
}

} // namespace

// A missing justification is refused for every CT-e, but the length rule is applied only inside
// Inutilizar and CancelarNaReceita. A CT-e that is not fiscal or has no number can thus be
// cancelled with a short text such as "erro".
void TServicoCTeCancelamento::Cancelar(int ctecod, const QString &justificativa)
{
    if (ctecod <= 0) throw Excecao(QStringLiteral("Informe o CT-e"));
    if (justificativa.trimmed().isEmpty()) throw Excecao(QStringLiteral("Informe a Justificativa de Cancelamento"));
    const FatosCTe f = fatosCTe(ctecod);
    Notificar(f.numerado ? QStringLiteral("Gerou Numeração") : QStringLiteral("NÃO Gerou Numeração"));
    Notificar(f.enviado ? QStringLiteral("Enviada p/ Receita") : QStringLiteral("NÃO Enviada p/ Receita"));
    Notificar(f.fiscal ? QStringLiteral("Contábil") : QStringLiteral("Gerencial"));
    // Without a number or a fiscal operation the authority has nothing to undo: both its check and
    // its call are skipped, and only the local cancellation runs.
    const bool naReceita = f.fiscal && f.numerado;
    if (naReceita) {
        if (f.enviado) {
            ValidarCancelamentoReceita(ctecod);
            Notificar(QStringLiteral("Validando para cancelamento na receita"));
        } else {
            ValidarInutilizacao(ctecod);
            Notificar(QStringLiteral("Validando para inutilização"));
        }
    }
    Notificar(QStringLiteral("Validando para cancelamento no sistema"));
    // Must stay ahead of the calls to the authority. A CT-e already "EX" or with a settled title
    // is refused here while nothing has been sent; after the call, a local refusal could no longer
    // take back what the authority registered.
    ValidarCancelamentoSistema(ctecod);
    if (naReceita) {
        if (f.enviado) {
            Notificar(QStringLiteral("Cancelando na receita"));
            CancelarNaReceita(ctecod, justificativa);
        } else {
            Inutilizar(ctecod, justificativa);
            Notificar(QStringLiteral("Inutilizando na receita"));
        }
    }
    // If CancelarContas raises, the "EX" mark is undone with it, while the protocol saved earlier
    // stays. The next run reads the same facts, takes the same branch, finds ctexml_infinut_nprot
    // or ctexml_infcanc_nprot filled, sends nothing and comes back here.
    TControleTransacao::Executar(this, [&] {
        MarcarCancelado(ctecod);
        Notificar(QStringLiteral("Cancelando no Sistema"));
        CancelarContas(ctecod);
        Notificar(QStringLiteral("Cancelando Contas"));
    });
    Notificar(QStringLiteral("Finalizando"));
}

// Any one of the three protocols is enough to pass; it raises only when all of them are empty.
void TServicoCTeCancelamento::ValidarCancelamentoReceita(int ctecod)
{
    if (colunaCTeXML("ctexml_infinut_nprot", ctecod).isEmpty() && colunaCTeXML("ctexml_infdeneg_nprot", ctecod).isEmpty() &&
        colunaCTeXML("ctexml_infprot_nprot", ctecod).isEmpty())
        throw Excecao(QStringLiteral("Esse CTe não foi enviado para a receita. \r\nPara cancelar esse CTe é necessário primeiramente enviar e cancelar na receita."));
}

// Reads the protocol again instead of relying on the facts Cancelar holds, so an authorisation
// stored in between stops the voiding of a number now in use.
void TServicoCTeCancelamento::ValidarInutilizacao(int ctecod)
{
    if (!colunaCTeXML("ctexml_infprot_nprot", ctecod).isEmpty()) throw Excecao(QStringLiteral("Esse CTe já foi enviado para a receita."));
}

void TServicoCTeCancelamento::ValidarCancelamentoSistema(int ctecod)
{
    if (ValorTexto(SelecionarValor(QStringLiteral("select ctesta from cte where ctecod =:0 "), ctecod)).trimmed() == QLatin1String("EX"))
        throw Excecao(QStringLiteral("Esse CTe já foi cancelado"));
    // Picks the title with the lowest cprcod, exactly as CancelarContas does. The two queries must
    // keep the same filter and order, or the title checked here would not be the one cancelled
    // there. A CT-e without a title has nothing more to check.
    const auto titulo = AbrirConsulta(QStringLiteral("select cprcod,cprempparcod from cpr where cprctecod = :0 order by cprcod limit 1"), ctecod);
    if (titulo->vazia()) return;
    // Looks for one document in a blocking status among those linked to the title through cde; a
    // single match is enough, hence the limit. The :1 marker appears twice and takes the same
    // company both times.
    const int documento = ValorInteiro(SelecionarValor(
        QStringLiteral("select doccod from doc where doccod in (select distinct cdedoccod from cde where cdecprpgcprcod = :0 "
                       "and cdecprpgcprempparcod = :1) and docempparcod = :1 and docsta in ('AN','BA','CS') limit 1"),
        {titulo->inteiro(QStringLiteral("cprcod")), titulo->inteiro(QStringLiteral("cprempparcod"))}));
    if (documento > 0) throw Excecao(QStringLiteral("Essa nota possui títulos que já foram baixados e/ou antecipados."));
}

void TServicoCTeCancelamento::Inutilizar(int ctecod, const QString &justificativa)
{
    // a number already voided (a later local step failed) is not voided twice
    if (!colunaCTeXML("ctexml_infinut_nprot", ctecod).isEmpty()) return;
    validarJustificativaSefaz(justificativa);
    // The issuer is the par row of the CT-e's company, and its town leads to the state's code. The
    // left joins keep the row when town or state is missing, with cuf then 0.
    const auto q = AbrirConsulta(QStringLiteral("select parcnpjcpf, ctemodelo, cteserie, ctenum, ctedtemi, coalesce(ufcodibge, 0) as cuf from par "
                                                "join cte on cteempparcod = parcod left join mun on muncod = parmuncod "
                                                "left join uf on ufsigla = munufsigla where ctecod =:0 "),
                                 ctecod);
    const TConfiguracaoCTe &cfg = m_servico.cfg();
    TInutilizacaoCTe i;
    i.tpAmb = cfg.tpAmb;
    i.cUF = q->inteiro(QStringLiteral("cuf"));
    i.CNPJ = ApenasNumeros(q->texto(QStringLiteral("parcnpjcpf")));
    // Line breaks and runs of spaces become single spaces, so a text typed on two lines goes out
    // as one.
    i.xJust = justificativa.simplified();
    i.ano = q->data(QStringLiteral("ctedtemi")).year();   // the year the number was issued in
    i.mod = q->texto(QStringLiteral("ctemodelo")).trimmed().toInt();
    i.serie = q->texto(QStringLiteral("cteserie")).trimmed().toInt();
    // The message voids a range; equal ends make it a range of one number.
    i.nCTIni = i.nCTFin = q->inteiro(QStringLiteral("ctenum"));
    const TCertificadoA1 cert = m_servico.armazem().Localizar(cfg.serieCertificado);
    // The signature refers to infInut by its Id. Message and signature both derive it from i, so
    // no field that enters Id() may change between building the message and signing it.
    const QByteArray assinada =
        TAssinadorXML::Assinar(MensagemInutilizacaoCTe(i), QStringLiteral("infInut"), i.Id(), cert, m_servico.armazem().senha());
    const TRetornoSefazNFe r = m_servico.servico()->Inutilizar(assinada);
    if (!r.ok) throw Excecao(r.erro);
    // Only status 102 counts as voided. Any other answer raises before the update below, leaving
    // the protocol column empty so that a new attempt sends again.
    if (r.cStat != 102) throw Excecao(QStringLiteral("Inutilização rejeitada pela SEFAZ: %1 - %2").arg(r.cStat).arg(r.xMotivo));
    // written at once: the authority holds the voiding even if the local steps fail
    ExecutarComando(QStringLiteral("update ctexml set ctexml_infinut_nprot = :0, ctexml_infinut_dhrecbto = :1, ctexml_infinut_msg = :2, "
                                   "ctexmlaltusuparcod = :3, ctexmlalthorario = localtimestamp where ctexmlctecod = :4"),
                    {r.nProt, dataHoraSefaz(r.dhRecbto), r.xMotivo.left(254), ParceiroUsuarioLogado, ctecod});
}

void TServicoCTeCancelamento::CancelarNaReceita(int ctecod, const QString &justificativa)
{
    // the authority already registered the event (a later local step failed): not sent twice
    if (!colunaCTeXML("ctexml_infcanc_nprot", ctecod).isEmpty()) return;
    validarJustificativaSefaz(justificativa);
    const TConfiguracaoCTe &cfg = m_servico.cfg();
    TCancelamentoCTe c;
    c.tpAmb = cfg.tpAmb;
    c.chCTe = ApenasNumeros(colunaCTeXML("ctexmlchave", ctecod));
    // An access key starts with the two-digit state code: a key beginning with 35 gives 35.
    c.cOrgao = c.chCTe.left(2).toInt();
    c.CNPJ = ApenasNumeros(ValorTexto(SelecionarValor(QStringLiteral("select parcnpjcpf from par join cte on cteempparcod = parcod where ctecod =:0 "), ctecod)));
    c.nProt = colunaCTeXML("ctexml_infprot_nprot", ctecod);
    c.xJust = justificativa.simplified();
    // The event carries the server's time, so a wrong workstation clock does not reach the
    // authority.
    c.dhEvento = DataHoraServidor();
    const TCertificadoA1 cert = m_servico.armazem().Localizar(cfg.serieCertificado);
    const QByteArray assinado =
        TAssinadorXML::Assinar(MensagemCancelamentoCTe(c), QStringLiteral("infEvento"), c.Id(), cert, m_servico.armazem().senha());
    // Checked after signing because these are the very bytes sent next, signature included.
    ExigirSchemaCTe(assinado, QStringLiteral("Evento de cancelamento do CT-e %1").arg(ctecod), QStringLiteral("eventoCTe_v4.00.xsd"));
    const TRetornoSefazNFe r = m_servico.servico()->Evento(assinado);
    if (!r.ok) throw Excecao(r.erro);
    // An accepted status without a protocol is refused too: the stored protocol is what the test
    // at the top of this method looks for, and saving an empty one would make the next run send
    // the event again.
    if ((r.cStat != 135 && r.cStat != 155) || r.nProt.isEmpty())
        throw Excecao(QStringLiteral("Cancelamento rejeitado pela SEFAZ: %1 - %2").arg(r.cStat).arg(r.xMotivo));
    ExecutarComando(QStringLiteral("update ctexml set ctexml_infcanc_nprot = :0, ctexml_infcanc_dhrecbto = :1, ctexml_infcanc_msg = :2, "
                                   "ctexmlaltusuparcod = :3, ctexmlalthorario = localtimestamp where ctexmlctecod = :4"),
                    {r.nProt, dataHoraSefaz(r.dhRecbto), r.xMotivo.left(254), ParceiroUsuarioLogado, ctecod});
}

// The condition on ctesta repeats, under the row's lock, the check that ValidarCancelamentoSistema
// made earlier without one. Zero rows changed raises inside the transaction, so CancelarContas
// does not run.
void TServicoCTeCancelamento::MarcarCancelado(int ctecod)
{
    // a second workstation cancelling at the same time waits here and then finds it cancelled
    if (ExecutarComando(QStringLiteral("update cte set ctesta = 'EX', ctealtusuparcod = :0, ctealthorario = localtimestamp "
                                       "where ctecod = :1 and ctesta <> 'EX'"),
                        {ParceiroUsuarioLogado, ctecod}) == 0)
        throw Excecao(QStringLiteral("Esse CTe já foi cancelado"));
}

// A CT-e without a title is a normal case: "CPR: 0" is announced and nothing else is done. It does
// not look at settled documents itself, so ValidarCancelamentoSistema has to come first.
void TServicoCTeCancelamento::CancelarContas(int ctecod)
{
    const auto titulo = AbrirConsulta(QStringLiteral("select cprcod,cprempparcod from cpr where cprctecod = :0 order by cprcod limit 1"), ctecod);
    const int cprcod = titulo->vazia() ? 0 : titulo->inteiro(QStringLiteral("cprcod"));
    Notificar(QStringLiteral("CPR: ") + QString::number(cprcod));
    if (cprcod > 0) LancamentoTitulos().CancelarTitulo(cprcod, titulo->inteiro(QStringLiteral("cprempparcod")));
}
