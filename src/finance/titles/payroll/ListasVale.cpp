/*
 * Lists advance documents and carries the marked ones through settlement. FiltroVales turns a
 * filter into SQL conditions plus a matching list of values; the list openers bind the company as
 * :0 and those values from :1 on. The settlement functions share their state through the open
 * dataset: a row is chosen while its check field holds X, and the hook set on opening recomputes
 * valor_pag at each post. SelecionarValesBaixa therefore comes first, then marking and typing of
 * values, and BaixarVales last, which hands the marked rows to TDMDoc.
 */
#include "finance/titles/payroll/ListasVale.h"

#include "finance/titles/model/DMDoc.h"
#include "framework/core/Excecao.h"
#include "framework/data/DataSet.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"

namespace {

// A column name cannot be bound as a parameter, so it is picked by index from a fixed table. An
// ordem outside 0 to 4 falls back to the due date: 7 sorts as 0 does.
QString OrdemVales(const TFiltroVales &f)
{
    static const char *const colunas[] = {"cast(docdvenc as date)", "pardes", "docv", "doc_notafiscal", "docnum"};
    const int i = f.ordem >= 0 && f.ordem < 5 ? f.ordem : 0;
    return QStringLiteral(" order by ") + QString::fromLatin1(colunas[i]) + (f.crescente ? QString() : QStringLiteral(" desc"));
}

std::unique_ptr<TDataSet> AbrirListaVales(const QString &inicio, const TFiltroVales &f, const QString &colunaData)
{
    // Numbering starts at 1 because the company takes :0, so valores.at(0) is bound to :1.
    const TFiltroSQL filtro = FiltroVales(f, colunaData, 1);
    auto ds = std::make_unique<TDataSet>(inicio + filtro.sql + OrdemVales(f));
    ds->definirParametro(0, EmpresaAtual);
    for (qsizetype i = 0; i < filtro.valores.size(); ++i) ds->definirParametro(int(i) + 1, filtro.valores.at(i));
    ds->abrir();
    // discount and interest typed into a row move its paid amount when the row is posted
    ds->antesGravar = [](TDataSet &d) { RecalcularValorPagoVale(d); };
    return ds;
}

const QString kColunasLista = QStringLiteral(
    "select doccod, docdvenc, docv, pardes, parcod, parfone, tctdoc, docdlan, docnum, docbancod, docag, doccc, docsta, docdpag, docdbai,"
    " f_atraso(docdbai, docdvenc, docdpag) as atraso, cast(docobs as varchar(250)) as docobs, parcnpjcpf, doc_notafiscal, doc_vale"
    " from par join doc on parcod = docdevparcod join tc on doctccod = tccod");

} // namespace

// Text and values grow together, and their order must stay the same. With n = 1, a parceiro of 12,
// a cobranca of 3 and nothing else set, the text is " and docdevparcod = :1 and doctccod = :2" and
// the values are 12 and 3. Conditions start with "and", so the caller's text must already hold a
// where clause.
TFiltroSQL FiltroVales(const TFiltroVales &f, const QString &colunaData, int n)
{
    TFiltroSQL r;
    auto cond = [&](const QString &texto, const QVariant &valor) {
        r.sql += QString(texto).arg(n++);
        r.valores << valor;
    };
    // A range with only one valid end is ignored. The casts to date drop the time of day, so a
    // document stamped 15:30 on the last day is still inside.
    if (!f.qualquerData && f.de.isValid() && f.ate.isValid()) {
        ExigirColunaFiltro(colunaData);
        cond(QStringLiteral(" and cast(") + colunaData + QStringLiteral(" as date) >= :%1"), f.de);
        cond(QStringLiteral(" and cast(") + colunaData + QStringLiteral(" as date) <= :%1"), f.ate);
    }
    if (f.parceiro > 0) cond(QStringLiteral(" and docdevparcod = :%1"), f.parceiro);
    // strpos searches for plain text, so a typed % or _ matches only itself, which like would not
    // do.
    if (!f.obs.trimmed().isEmpty()) cond(QStringLiteral(" and strpos(upper(coalesce(docobs, '')), upper(:%1)) > 0"), f.obs.trimmed());
    // Matches anywhere in the amount's text: "150" also finds 1150.00.
    if (!f.valor.trimmed().isEmpty()) cond(QStringLiteral(" and strpos(cast(docv as varchar(254)), :%1) > 0"), f.valor.trimmed());
    if (f.cobranca > 0) cond(QStringLiteral(" and doctccod = :%1"), f.cobranca);
    return r;
}

// Open is defined by exclusion, so a status outside these four is listed; a null docsta is not,
// since "not in" then yields null.
std::unique_ptr<TDataSet> AbrirValesAbertos(const TFiltroVales &f)
{
    return AbrirListaVales(kColunasLista + QStringLiteral(" where docempparcod = :0 and docsta not in ('BA','RN','EX','DD') and doctipo in ('CRV')"), f,
                           f.tipoData == 0 ? QStringLiteral("docdlan") : QStringLiteral("docdvenc"));
}

std::unique_ptr<TDataSet> AbrirValesQuitados(const TFiltroVales &f)
{
    static const char *const datas[] = {"docdlan", "docdvenc", "docdbai"};
    // An unknown tipoData falls back to 1, the due date, not to the first entry.
    return AbrirListaVales(kColunasLista + QStringLiteral(" where docempparcod = :0 and docsta = 'BA' and doctipo in ('CRV')"), f,
                           QString::fromLatin1(datas[f.tipoData >= 0 && f.tipoData < 3 ? f.tipoData : 1]));
}

// If a document is linked to several titles, the highest title code wins.
int TituloDoDocumentoVale(int documento)
{
    return ValorInteiro(SelecionarValor(QStringLiteral("select cdecprpgcprcod from cde where cdecprpgcprempparcod = :0 and cdedoccod = :1"
                                                       " order by cdecprpgcprcod desc limit 1"),
                                        {EmpresaAtual, documento}));
}

QString TResumoVales::texto() const
{
    return QStringLiteral("Qt.Títulos: ") + QStringLiteral("%1").arg(quantidade, 2, 10, QLatin1Char('0')) + QStringLiteral("              Total: ") +
           total.paraTextoBR(2);
}

// Sums docv, so discount and interest do not enter the total. The cursor is moved and ends on the
// first row.
TResumoVales ResumirVales(TDataSet &lista)
{
    TResumoVales r;
    for (lista.primeiro(); !lista.eof(); lista.proximo()) {
        ++r.quantidade;
        r.total += lista.campo(QStringLiteral("docv")).decimal();
    }
    lista.primeiro();
    return r;
}

// The inner join with conta drops documents without an account, while the left joins keep those
// without a bank or an employee record, whose doc_cc_id is then null. Rows start with a blank
// check, hence unmarked. The order is fixed here; ordem and crescente have no effect.
std::unique_ptr<TDataSet> SelecionarValesBaixa(const TFiltroVales &f)
{
    const QString inicio = QStringLiteral(
        "select docdevparcod, pardes, doccod, cast(' ' as varchar(1)) as \"check\", doctipo, docsta, docdvenc, docv, docnum, doctccod, docbancod,"
        " docdescb, docjurosb, docnn, docdesc, docjuros, docdpag, docdbai, docag, doccc, cast(docobs as varchar(254)) as docobs,"
        " cast(docdlan as date) as docdlan, docdsta, docfunparcod, doc_conta_id, funcentrocustocod as doc_cc_id, doc_notafiscal,"
        " (docv - coalesce(docdescb, 0) + coalesce(docjurosb, 0)) as valor_pag, tctdoc as cob, tcdes as cobranca, bandes as banco,"
        " conta_descricao as conta, greatest(current_date - cast(docdvenc as date), 0) as dias_atraso, docobsbol, docempparcod"
        " from doc join tc on doctccod = tccod and docsta = 'LA' join conta on doc_conta_id = conta_id left join ban on docbancod = bancod"
        " left join par on docdevparcod = parcod left join fun on funparcod = parcod"
        " where doctipo in ('CRV') and docempparcod = :0 and docdbai is null");
    const TFiltroSQL filtro = FiltroVales(f, f.tipoData == 0 ? QStringLiteral("docdlan") : QStringLiteral("docdvenc"), 1);
    auto ds = std::make_unique<TDataSet>(inicio + filtro.sql + QStringLiteral(" order by docdvenc, docnum"));
    ds->definirParametro(0, EmpresaAtual);
    for (qsizetype i = 0; i < filtro.valores.size(); ++i) ds->definirParametro(int(i) + 1, filtro.valores.at(i));
    ds->abrir();
    // discount and interest typed into a row move its paid amount when the row is posted
    ds->antesGravar = [](TDataSet &d) { RecalcularValorPagoVale(d); };
    return ds;
}

void MarcarValeBaixa(TDataSet &lista, bool marcar, const QDateTime &agora)
{
    // Checked before editar, so a refused row is not left in edit mode.
    if (marcar && lista.campo(QStringLiteral("doc_conta_id")).inteiro() <= 0) throw Excecao(QStringLiteral("Esse documento não possui uma conta."));
    lista.editar();
    lista.campo(QStringLiteral("check")).definirValor(marcar ? QStringLiteral("X") : QString());
    lista.campo(QStringLiteral("docdpag")).definirValor(marcar ? QVariant(agora) : QVariant());
    // A blank document number takes the invoice number, on unmarking as well as on marking.
    if (lista.campo(QStringLiteral("docnum")).texto().trimmed().isEmpty())
        lista.campo(QStringLiteral("docnum")).definirValor(lista.campo(QStringLiteral("doc_notafiscal")).valor());
    lista.gravar();
}

void MarcarTodosValesBaixa(TDataSet &lista, bool marcar, const QDateTime &agora)
{
    for (lista.primeiro(); !lista.eof(); lista.proximo()) {
        const bool comConta = lista.campo(QStringLiteral("doc_conta_id")).inteiro() > 0;
        // Skipped here because MarcarValeBaixa would raise and stop the run halfway.
        if (marcar && !comConta) continue;
        MarcarValeBaixa(lista, marcar, agora);
    }
    lista.primeiro();
}

// Rows posted before a refused value keep the new one, and the cursor then stays on the refused
// row, as the final return to the first row is not reached.
void AtribuirValorValesBaixa(TDataSet &lista, const QString &campo, const QString &texto)
{
    TCampo &c = lista.campo(campo);
    for (lista.primeiro(); !lista.eof(); lista.proximo()) {
        if (lista.campo(QStringLiteral("check")).texto() != QLatin1String("X")) continue;
        lista.editar();
        try {
            c.definirTexto(texto);
            lista.gravar();
        } catch (...) {
            // a value the field refuses stops the run, that row left as it was
            if (lista.editando()) lista.cancelar();
            throw;
        }
    }
    lista.primeiro();
}

// Writes into the row being posted and neither opens nor posts the edit itself. With docv 100,
// docdescb 10 and docjurosb 2, valor_pag becomes 92.
void RecalcularValorPagoVale(TDataSet &lista)
{
    const Decimal pago = lista.campo(QStringLiteral("docv")).decimal() - lista.campo(QStringLiteral("docdescb")).decimal() +
                         lista.campo(QStringLiteral("docjurosb")).decimal();
    lista.campo(QStringLiteral("valor_pag")).definirValor(QVariant::fromValue(pago));
}

bool BaixarVales(TDataSet &lista, int caixa, int conta)
{
    if (caixa <= 0) throw Excecao(QStringLiteral("Informe o caixa para possíveis baixas."));
    lista.definirFiltro([](TDataSet &d) { return d.campo(QStringLiteral("check")).texto() == QLatin1String("X"); });
    lista.definirFiltrado(true);
    // The destructor lifts the filter on each way out, by return or by exception, so the window
    // sees its full list again.
    struct TRestaurar {
        TDataSet &d;
        ~TRestaurar() { d.definirFiltrado(false); }
    } restaurar{lista};
    lista.primeiro();
    if (lista.eof()) throw Excecao(QStringLiteral("Selecione ao menos um documento."));
    if (conta <= 0) throw Excecao(QStringLiteral("Informe a Conta."));
    TDMDoc dm;
    if (!dm.ValidarBaixaDocumentos(lista, caixa, false, false)) return false;
    // The typed account replaces each marked row's own, only after validation has passed. The
    // filter is still on, so BaixarDocumentos receives just the marked rows.
    for (lista.primeiro(); !lista.eof(); lista.proximo()) {
        lista.editar();
        lista.campo(QStringLiteral("doc_conta_id")).definirValor(conta);
        lista.gravar();
    }
    return dm.BaixarDocumentos(lista, caixa, QStringLiteral("RECEBER"), false, false, false);
}
