/*
 * Settles the marked documents together with the open payroll advances tied to them.
 * GravarBaixaTitulos finds the advances, has TDMDoc check both sets while no transaction is open,
 * and then settles both in a single one. The two remaining functions give the parameter and the
 * print key of the receipt.
 */
#include "finance/cash/BaixaTitulos.h"

#include "finance/cash/SelecaoBaixa.h"
#include "finance/titles/model/ConexaoServico.h"
#include "finance/titles/model/DMDoc.h"
#include "framework/core/Excecao.h"
#include "framework/data/DataSet.h"
#include "framework/session/Sessao.h"

#include <memory>

namespace {

// The open advances ("CRV") of the payrolls of the marked documents' titles, ready to be
// settled at their due dates for their value less discount.
std::unique_ptr<TDataSet> AdiantamentosFolha(TDataSet &marcados, TBancoDados *banco)
{
    // Documents 15 and 27 give the array {0,15,27}. The walk leaves marcados past its last row.
    QStringList codigos{QStringLiteral("0")};
    for (marcados.primeiro(); !marcados.eof(); marcados.proximo()) codigos << marcados.campo(QStringLiteral("doccod")).texto();
    // Goes from the marked documents through cde to their cpr titles, from there to the payroll,
    // and back through the titles of that payroll to its CRV documents. The "cprfolhacod > 0" test
    // matters: without it, titles with payroll 0 would count as one payroll and pull in unrelated
    // advances. A vale of 500.00 with a discount of 20.00 is settled for 480.00.
    auto ds = std::make_unique<TDataSet>(
        QStringLiteral(
            "select cast('X' as varchar(1)) as \"check\", d.doccod, d.docempparcod, d.docnum, d.docv, d.docv - coalesce(d.docdescb,0) as valor_pag,"
            " d.docdvenc as docdpag, coalesce(d.docdescb,0) as docdescb, coalesce(d.docjurosb,0) as docjurosb, d.docbancod, d.docag, d.doccc,"
            " d.doc_conta_id, d.doc_cc_id, d.doctccod, d.docsta, d.doc_notafiscal, d.docobs, p.pardes, tcdes"
            " from doc d left join par p on p.parcod = d.docdevparcod left join tc on tccod = d.doctccod"
            " where d.doctipo = 'CRV' and d.docsta not in ('BA','RN','EX','DD') and d.docempparcod = :0"
            "   and exists (select 1 from cde ca join cpr ta on ta.cprcod = ca.cdecprpgcprcod and ta.cprempparcod = ca.cdecprpgcprempparcod"
            "                where ca.cdedoccod = d.doccod and ca.cdecprpgcprempparcod = d.docempparcod"
            "                  and ta.cprfolhacod in (select t.cprfolhacod from cde c join cpr t on t.cprcod = c.cdecprpgcprcod"
            "                                           and t.cprempparcod = c.cdecprpgcprempparcod"
            "                                          where c.cdedoccod = any(cast(:1 as integer[])) and c.cdecprpgcprempparcod = :2"
            "                                            and t.cprfolhacod > 0))"
            " order by d.docdvenc, d.doccod"),
        banco);
    ds->definirParametros(QVariantList{EmpresaAtual, u'{' + codigos.join(u',') + u'}', EmpresaAtual});
    ds->abrir();
    return ds;
}

} // namespace

// A false return comes before the transaction opens, from the check of either set, so nothing has
// been settled by then.
bool GravarBaixaTitulos(TDataSet &marcados, const TOpcoesBaixa &opcoes, TBancoDados *banco)
{
    marcados.primeiro();
    if (marcados.vazio()) throw Excecao(QStringLiteral("Selecione ao menos um documento."));
    if (opcoes.caixa <= 0) throw Excecao(QStringLiteral("Informe o Caixa."));
    auto adiantamentos = AdiantamentosFolha(marcados, banco);
    TDMDoc dm(nullptr, banco);
    // the questions are asked here, outside the transaction; the settlement checks again under its locks
    if (!dm.ValidarBaixaDocumentos(marcados, opcoes.caixa, opcoes.agrupar, opcoes.outrasCobrancas)) return false;
    if (!adiantamentos->vazio() && !dm.ValidarBaixaDocumentos(*adiantamentos, opcoes.caixa, opcoes.agrupar, opcoes.outrasCobrancas)) return false;
    // Opened on the connection of dm, the object that settles both sets, so one confirmar covers
    // them.
    TTransacaoServico transacao(dm.Conexao(), &marcados);
    dm.BaixarDocumentos(marcados, opcoes.caixa, opcoes.lado, opcoes.descontoCheque, opcoes.agrupar, false);
    // The side is fixed because the advances are owed to the company even when the marked titles
    // are payables. The final true settles them without cash movements.
    if (!adiantamentos->vazio())
        dm.BaixarDocumentos(*adiantamentos, opcoes.caixa, QStringLiteral("RECEBER"), opcoes.descontoCheque, opcoes.agrupar, true);
    transacao.confirmar();
    return true;
}

// The closing 0 keeps the list from being empty: no documents gives "P_DOCCOD=0".
QString ParametroRecibo(const QList<int> &documentos)
{
    QStringList t;
    for (int d : documentos) t << QString::number(d);
    t << QStringLiteral("0");
    return QStringLiteral("P_DOCCOD=") + t.join(u',');
}

QString ChaveRecibo(const QString &lado) { return LadoReceber(lado) ? QStringLiteral("RECIBO_CRECEB") : QStringLiteral("RECIBO_CPAG"); }
