/*
 * Turns the three formula fields of the draft print window into one parameter string. The fields
 * are normalized, checked for shape, then resolved one by one to a code or a list of codes, and
 * the string is built only if none of them came out empty. The fields are resolved independently:
 * the orders found are not narrowed by the loading typed beside them.
 */
#include "printing/ParametrosImprRascNF.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/db/FiltroSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/text/FormulaSelecao.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// Nine digits at most, so that toInt cannot overflow: 999999999 still fits an int. A longer run of
// digits is treated as a formula and looked up.
bool CodigoSimplesFormula(const QString &texto)
{
    static const QRegularExpression digitos(QStringLiteral("^\\d{1,9}$"));
    return digitos.match(texto).hasMatch();
}

// The distinct values of the column (a name of this file) among the company's invoices
// whose column passes the formula's items, as "1,2,3".
QString CodigosFormula(int empresa, const QString &coluna, const QString &resultado, const QStringList &itens)
{
    // The column names are put into the text, so they must come from constants and never from the
    // user. A null nfsta counts as not "EX". The filter is joined before the order by, which has
    // to close the statement.
    TFiltroSQL sql{QStringLiteral("select distinct %1 from nf where nfempparcod = :0 and coalesce(nfsta, '') <> 'EX' and %2 is not null")
                       .arg(resultado, coluna),
                   {empresa}};
    JuntarFiltroSQL(sql, QStringLiteral(" and "), MontarFiltroSelecao(coluna, itens));
    sql.sql += QStringLiteral(" order by 1");
    QStringList codigos;
    auto q = AbrirConsulta(sql.sql, sql.valores);
    for (q->primeiro(); !q->eof(); q->proximo()) codigos << QString::number(q->inteiro(resultado));
    return codigos.join(u',');
}

} // namespace

std::optional<QString> ParametrosImprRascNF(int empresa, const TCamposImprRascNF &campos)
{
    const QString carregamento = NormalizarFormula(campos.carregamento);
    const QString pedido = NormalizarFormula(campos.pedido);
    const QString numero = NormalizarFormula(campos.numero);
    if (carregamento.isEmpty() && pedido.isEmpty() && numero.isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe a fórmula corretamente."), tmAdvertencia);
        return std::nullopt;
    }
    QStringList itensCar, itensPed, itensNum;
    if (!carregamento.isEmpty() && !ValidarFormulaSelecao(carregamento, itensCar)) return std::nullopt;
    if (!pedido.isEmpty() && !ValidarFormulaSelecao(pedido, itensPed)) return std::nullopt;
    if (!numero.isEmpty() && !ValidarFormulaSelecao(numero, itensNum)) return std::nullopt;

    bool vazio = false;
    // An empty field goes as "0". A plain code goes without a lookup, with leading zeros dropped:
    // "0012" becomes "12". A formula that finds nothing raises the shared flag vazio, so an empty
    // list is never sent.
    const auto valor = [&](const QString &formula, const QStringList &itens, const char *coluna, const char *resultado) {
        if (formula.isEmpty()) return QStringLiteral("0");
        if (CodigoSimplesFormula(formula)) return QString::number(formula.toInt());
        const QString codigos = CodigosFormula(empresa, QString::fromLatin1(coluna), QString::fromLatin1(resultado), itens);
        if (codigos.isEmpty()) vazio = true;
        return codigos;
    };
    const QString car = valor(carregamento, itensCar, "nfcarcod", "nfcarcod");
    const QString ped = valor(pedido, itensPed, "nfpvcod", "nfpvcod");
    QString nota = QStringLiteral("0");
    const QString codigo = campos.codigoNota.trimmed();
    if (!numero.isEmpty()) {
        // A plain number goes by the looked-up code only when that code is plain too: number 150
        // with code 9031 gives P_NFCOD=9031. Without the code, 150 is searched in nfnum and may
        // give several nfcod values. With the number field empty the looked-up code is ignored.
        if (CodigoSimplesFormula(numero) && CodigoSimplesFormula(codigo)) nota = QString::number(codigo.toInt());
        else {
            nota = CodigosFormula(empresa, QStringLiteral("nfnum"), QStringLiteral("nfcod"), itensNum);
            if (nota.isEmpty()) vazio = true;
        }
    }
    // One field that finds nothing stops the run, even when the others found something.
    if (vazio) {
        MostrarMensagem(QStringLiteral("Não existe nada a ser impresso."), tmInformacao);
        return std::nullopt;
    }
    // The invoice is the second argument and the order the third, to match the markers. The model
    // is held to 0..2, so 5 goes as 2 and -1 as 0.
    return QStringLiteral("P_CARCOD=%1&P_NFCOD=%2&P_PVCOD=%3&P_STA=%4").arg(car, nota, ped).arg(qBound(0, campos.modelo, 2));
}
