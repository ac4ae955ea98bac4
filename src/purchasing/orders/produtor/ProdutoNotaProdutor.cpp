/*
 * Finds the products, packagings and units offered for a producer invoice, and tells whether
 * supplier and company share a state. The search dialog's query and the direct lookup use one join
 * builder, so both offer the same products for a given supplier and company. The builder numbers
 * its markers as it appends values, and each caller carries on where it stopped.
 */
#include "purchasing/orders/produtor/ProdutoNotaProdutor.h"

#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"

namespace {

// Both the shown description and the text the pattern is matched against, so a row is found by
// what the list displays.
const QString kDescricaoNP = QStringLiteral("Cast((segdes||' '||marcasdes||' '||ssegdes) as varchar(254))");

// The joins of the offered packagings; the values bound from ":n" on, in order.
QString juncoesNP(int empresa, int fornecedor, QVariantList &valores, int n, const QString &antes = {})
{
    // one marker after the other, in the order of the text
    QString sql;
    const auto texto = [&](const QString &t) { sql += t; };
    // Value and marker are added together, which keeps the list in step with the numbering.
    // Starting at 1, a different supplier takes :1 to :6; a supplier equal to the company takes
    // only :1 and :2.
    const auto marca = [&](const QVariant &v) {
        valores << v;
        sql += QStringLiteral(":") + QString::number(n++);
    };
    // When supplier and company are the same, the estdispcomp test and the supplier link are both
    // left out.
    const bool livre = fornecedor == empresa;
    texto(QStringLiteral("from ") + antes + QStringLiteral("pro join seg on segcod = prosegcod join marcas on marcascod = promarcascod "
                         "join est on estprocod = procod and estempparcod = "));
    marca(empresa);
    if (!livre) texto(QStringLiteral(" and estdispcomp = 'S'"));
    texto(QStringLiteral(" join uve on uveprocod = procod and uvedispentr = 'S' and uveestempparcod = "));
    marca(empresa);
    texto(QStringLiteral(" join sseg on ssegcod = uvessegcod "));
    if (!livre) {
        // The union drops repeats, so a product found in both fpe and fae joins once and its
        // packagings are not counted twice.
        texto(QStringLiteral("join (select fpeprocod from fpe where fpeforparcod = "));
        marca(fornecedor);
        texto(QStringLiteral(" and fpeempparcod = "));
        marca(empresa);
        texto(QStringLiteral(" union select faeprocod from fae where faeforparcod = "));
        marca(fornecedor);
        texto(QStringLiteral(" and faeempparcod = "));
        marca(empresa);
        texto(QStringLiteral(") as produto on produto.fpeprocod = procod "));
    }
    return sql;
}

} // namespace

TConsultaProdutoNP ConsultaProdutosNotaProdutor(int empresa, int fornecedor, int produto, const QString &codigoBarras)
{
    TConsultaProdutoNP c;
    const auto marca = [&c](const QVariant &v) {
        c.Parametros << v;
        // The size after appending is the marker number because :0, the pattern, is not in
        // Parametros: the seventh value is :7.
        return QStringLiteral(":") + QString::number(c.Parametros.size());
    };
    // the pattern first, as the search dialog binds it: ":0" before the other markers
    c.SQL = QStringLiteral("with padrao as (select cast(:0 as varchar(254)) as texto) select distinct procod as Código, ssegcod as Embalagem, ") + kDescricaoNP +
            QStringLiteral(" as Descrição, uveun as UN, uvemult as Mult");
    if (produto > 0) c.SQL += QStringLiteral(", proref as Referência, uvecodbar as Código_Barras");
    c.SQL += QLatin1Char(' ') + juncoesNP(empresa, fornecedor, c.Parametros, 1, QStringLiteral("padrao cross join "));
    c.SQL += QStringLiteral("where ") + kDescricaoNP + QStringLiteral(" like padrao.texto ");
    if (produto > 0) c.SQL += QStringLiteral("and procod = ") + marca(produto) + QLatin1Char(' ');
    if (!codigoBarras.isEmpty()) c.SQL += QStringLiteral("and uvecodbar = ") + marca(codigoBarras) + QLatin1Char(' ');
    c.SQL += QStringLiteral("order by Descrição");
    return c;
}

ProdutoEncontrado LocalizarProdutoNotaProdutor(const QString &texto, BuscaProduto busca, int empresa, int fornecedor)
{
    ProdutoEncontrado r;
    const QString t = texto.trimmed();
    if (t.isEmpty()) return r;
    QVariant chave = t;
    QString condicao;
    switch (busca) {
    case BuscaProduto::Codigo: {
        bool ok = false;
        // Bound as a number, so "0012" finds product 12; text that is not an integer returns the
        // empty result without a query. Reference and barcode stay text.
        chave = t.toInt(&ok);
        if (!ok) return r;
        condicao = QStringLiteral("procod = ");
        break;
    }
    case BuscaProduto::Referencia: condicao = QStringLiteral("proref = "); break;
    default: condicao = QStringLiteral("uvecodbar = "); break;
    }
    QVariantList valores;
    const QString juncoes = juncoesNP(empresa, fornecedor, valores, 0);
    // The key must go last, since its marker is taken as size() - 1: after six join values it is
    // :6.
    valores << chave;
    // every entry packaging of the product counts; by barcode only those carrying it
    auto q = AbrirConsulta(QStringLiteral("select cast(segdes||' '||marcasdes as varchar(254)) as descricao, ssegcod, ssegdes, procod, "
                                          "count(*) over (partition by procod) as qtde ") +
                               juncoes + QStringLiteral("where ") + condicao + QStringLiteral(":") + QString::number(valores.size() - 1) +
                               QStringLiteral(" order by procod, ssegcod limit 1"),
                           valores);
    if (q->vazia()) return r;
    r.produto = q->inteiro(QStringLiteral("procod"));
    r.descricao = q->texto(QStringLiteral("descricao")).trimmed();
    r.embalagem = q->inteiro(QStringLiteral("ssegcod"));
    r.descricaoEmbalagem = q->texto(QStringLiteral("ssegdes")).trimmed();
    // The window count is taken before the limit cuts the rows: a product with three packagings
    // returns its lowest ssegcod and 3 here.
    r.embalagens = q->inteiro(QStringLiteral("qtde"));
    return r;
}

TEmbalagemProdutoNP CarregarEmbalagemNotaProdutor(int empresa, int produto, int subsegmento)
{
    TEmbalagemProdutoNP e;
    const QVariantList r = SelecionarValor(QStringLiteral("Select uvemult,uveun from uve where uveestempparcod = :0 and uveestprocod = :1 and uvessegcod = :2"),
                                           {empresa, produto, subsegmento})
                               .toList();
    // A null multiplier counts as not found, so the unit stays blank too.
    if (r.isEmpty() || r.value(0).isNull()) return e;
    e.mult = ValorDecimal(r.value(0));
    e.unidade = ValorTexto(r.value(1)).trimmed();
    return e;
}

QString OrigemCFOPNotaProdutor(int fornecedor, int empresa)
{
    const QString sql = QStringLiteral("select munufsigla from mun join par on parcod=:0 and parmuncod=muncod");
    // Equal states give "E", different ones "I"; a supplier equal to the company therefore gives
    // "E".
    return ValorTexto(SelecionarValor(sql, fornecedor)).trimmed() == ValorTexto(SelecionarValor(sql, empresa)).trimmed() ? QStringLiteral("E")
                                                                                                                           : QStringLiteral("I");
}
