/*
 * Turns the panel's filter texts into report requests: a report name plus its parameter text, or a
 * refusal with a message and the edit to focus. Codes pass through CodigoGerencial and dates
 * through DataGerencial before Par joins each to its name. The Pedido functions only build text
 * and touch no database; the user number they take can come from UsuarioGerencial, which does
 * query it, as does MesServidor.
 */
#include "reports/PainelGerencial.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/RegistroUsuarioLogado.h"
#include "reports/VisualizadorRelatorios.h"

#include <QDir>
#include <QFileInfo>
#include <QPair>
#include <QProcess>

namespace {

// The value is joined as it stands, so it must contain neither "=" nor "&"; the whole numbers and
// dates passed here never do.
QString Par(const char *nome, const QString &valor) { return QString::fromLatin1(nome) + u'=' + valor; }
QString Par(const char *nome, int valor) { return Par(nome, QString::number(valor)); }

// The non-empty message is what makes valido() false; the report name and parameters stay empty,
// so a caller must test valido() before using them.
TPedidoGerencial Recusa(const char *mensagem, const char *campo)
{
    TPedidoGerencial p;
    p.mensagem = QString::fromUtf8(mensagem);
    p.campo = QString::fromLatin1(campo);
    return p;
}

} // namespace

// Read as 64 bits first so that a number too large for int is noticed instead of wrapped:
// "2147483648" gives 0, the same as a blank edit. Thousands separators are not accepted either, so
// "1.000" also gives 0.
int CodigoGerencial(const QString &texto)
{
    bool ok = false;
    const qlonglong n = texto.trimmed().toLongLong(&ok);
    return ok && n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max() ? int(n) : 0;
}

QString DataGerencial(const QDate &data) { return data.toString(QStringLiteral("dd/MM/yyyy")); }

// The position of an item is its code in the request: "Data", at index 3, is sent as P_APR=4.
// Inserting or reordering items changes the codes of those after them.
QStringList ApresentacoesVendasAcumuladas()
{
    return {QStringLiteral("Categoria"),     QStringLiteral("Cliente"),      QStringLiteral("Cobrança"),         QStringLiteral("Data"),
            QStringLiteral("Departamento"),  QStringLiteral("Família"),      QStringLiteral("Fornecedor"),       QStringLiteral("Grupo de Cliente"),
            QStringLiteral("Localidade"),    QStringLiteral("Marca"),        QStringLiteral("Mês"),              QStringLiteral("Operação de Venda"),
            QStringLiteral("Pl.Pagamento"),  QStringLiteral("Seção"),        QStringLiteral("SubCategoria"),     QStringLiteral("Supervisor"),
            QStringLiteral("Vendedor")};
}

// No filter is compulsory here, so the request is always valid; a blank code goes as 0. For user 7
// the text begins "&P_USU=7&P_DTDE=".
TPedidoGerencial PedidoVendasAcumuladas(const TFiltrosVendasAcumuladas &f, int usuario)
{
    const QStringList pares = {
        Par("P_USU", usuario),
        Par("P_DTDE", DataGerencial(f.de)),
        Par("P_DTATE", DataGerencial(f.ate)),
        Par("P_EMP", CodigoGerencial(f.empresa)),
        Par("P_SUP", CodigoGerencial(f.supervisor)),
        Par("P_RCA", CodigoGerencial(f.vendedor)),
        Par("P_FORN", CodigoGerencial(f.fornecedor)),
        Par("P_DEPP", CodigoGerencial(f.departamento)),
        Par("P_SECP", CodigoGerencial(f.secao)),
        Par("P_CAT", CodigoGerencial(f.categoria)),
        Par("P_SCAT", CodigoGerencial(f.subcategoria)),
        Par("P_MARCA", CodigoGerencial(f.marca)),
        Par("P_FAM", CodigoGerencial(f.familia)),
        Par("P_GRUPOCLI", CodigoGerencial(f.grupoCliente)),
        Par("P_LOC", CodigoGerencial(f.localidade)),
        Par("P_APR", f.apresentacao + 1),
        // the salesman category and the classification, shown on the tab, go after the others
        Par("P_CR", CodigoGerencial(f.categoriaVendedor)),
        Par("P_CLASSIF", f.classificacao + 1),
    };
    TPedidoGerencial p;
    p.relatorio = QStringLiteral("zb_venda_acumulada");
    for (const QString &par : pares) p.parametros += u'&' + par;
    return p;
}

// The company is always needed, the salesman only for the detailed report; in the summary a blank
// salesman goes as P_RCA=0. Both reports take the same parameters in the same order. The first
// failed check returns at once, so a single message and field are reported.
TPedidoGerencial PedidoComissao(const QDate &de, const QDate &ate, const QString &empresa, const QString &vendedor, bool detalhado, int usuario)
{
    if (CodigoGerencial(empresa) == 0) return Recusa("Informe a Empresa.", "EditEmpComiss");
    if (detalhado && CodigoGerencial(vendedor) == 0) return Recusa("Informe o Vendedor.", "EditRCAComiss");
    TPedidoGerencial p;
    p.relatorio = detalhado ? QStringLiteral("zb_comissao_vendedor_doc") : QStringLiteral("zb_comissao_vendedor");
    p.parametros = QStringList{Par("P_DTDE", DataGerencial(de)), Par("P_DTATE", DataGerencial(ate)), Par("P_EMP", CodigoGerencial(empresa)),
                               Par("P_RCA", CodigoGerencial(vendedor)), Par("P_USU", usuario)}
                       .join(u'&');
    return p;
}

TPedidoGerencial PedidoPosicaoEstoque(const QString &empresa, const QString &fornecedor, const QString &aplicacao, const QString &departamento,
                                      int usuario)
{
    if (CodigoGerencial(empresa) == 0) return Recusa("Informe a Empresa.", "EditEmpPosEst");
    TPedidoGerencial p;
    p.relatorio = QStringLiteral("zb_posicao_estoque");
    // Section, category and subcategory are not filters of this request, yet their parameters are
    // still sent, with the 0 that a blank code would give.
    p.parametros = QStringList{Par("P_EMP", CodigoGerencial(empresa)),
                               Par("P_FORN", CodigoGerencial(fornecedor)),
                               Par("P_APP", CodigoGerencial(aplicacao)),
                               Par("P_DEPP", CodigoGerencial(departamento)),
                               QStringLiteral("P_SECP=0"),
                               QStringLiteral("P_CAT=0"),
                               QStringLiteral("P_SCAT=0"),
                               Par("P_USU", usuario)}
                       .join(u'&');
    return p;
}

// Both codes are compulsory, and the company is checked first: with both blank, the focus goes to
// EditEmpFichaTec.
TPedidoGerencial PedidoFichaTecnica(const QString &empresa, const QString &produto, int usuario)
{
    if (CodigoGerencial(empresa) == 0) return Recusa("Informe a Empresa.", "EditEmpFichaTec");
    if (CodigoGerencial(produto) == 0) return Recusa("Informe o Produto Cesta Básica.", "EditProFichaTec");
    TPedidoGerencial p;
    p.relatorio = QStringLiteral("zb_ficha_tecnica_producao");
    p.parametros =
        QStringList{Par("P_EMP", CodigoGerencial(empresa)), Par("P_PROCB", CodigoGerencial(produto)), Par("P_USU", usuario)}.join(u'&');
    return p;
}

// Several users may share one employee; the ordering makes the lowest usuid the answer every time.
int UsuarioGerencial()
{
    return ValorInteiro(SelecionarValor(QStringLiteral("select usuid from usu where usufunparcod = :0 order by usuid limit 1"),
                                        FuncionarioUsuarioLogado()));
}

QPair<QDate, QDate> MesServidor()
{
    // The function's row arrives as a list, first day then last day. Reading with value() gives
    // null dates, not an access out of range, when the list is shorter.
    const QVariantList v = SelecionarValor(QStringLiteral("select * from f_data(DATE(now()))")).toList();
    return {v.value(0).toDate(), v.value(1).toDate()};
}

