/*
 * Finds a product and its packaging from what the user typed: a product code, a reference or a
 * barcode. Three lookups serve different cases: LocalizarProdutoEmbalagem uses the company's
 * packagings in uve joined to sseg, LocalizarProdutoUve the packagings for sale by uvecod, and
 * LocalizarProdutoEntrada those for goods entry, limited by supplier for some operation types.
 * Each returns a ProdutoEncontrado whose product is 0 when nothing matched and whose packaging
 * count tells whether a choice is needed. BuscarProdutoEmbalagem drives the first of them from the
 * screen fields and opens a search window when the text does not settle the matter.
 */
#include "framework/business/ProdutoEmbalagem.h"
#include "framework/business/ReferenciaProduto.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/core/Excecao.h"
#include "framework/search/GlobaisPesquisa.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/Sessao.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace {

// Strict integer of a typed code: anything else is the user's mistake, said so.
int inteiroDigitado(const QString &texto)
{
    // " 42 " gives 42; an empty text, "12a", "1,5" or a number beyond the int range such as
    // 3000000000 raises.
    bool ok = false;
    const int v = texto.trimmed().toInt(&ok);
    if (!ok) throw Excecao(QStringLiteral("Valor inválido para o campo."));
    return v;
}

// The joins of a product to its sellable packagings of the company, stock open for sale.
// The company is an integer of the session; the caller binds nothing here.
QString juncoesEmbalagens(int empresa)
{
    // The text expects pro to be in the query already. The company is written in as a number, so
    // the caller's own placeholders keep their numbering; the spaces at the ends of the pieces
    // keep the words apart.
    return QStringLiteral("join marcas on marcascod = promarcascod "
                          "join uve on procod = uveestprocod and uveestempparcod = ")
        + QString::number(empresa)
        + QStringLiteral(" and uvecom = 'S' "
                         "join est on estprocod = uveestprocod and estempparcod = uveestempparcod and estdispven = 'S' "
                         "join sseg on ssegcod = uvessegcod ");
}

// Only the first widget is written, and only when it is a QLineEdit; an empty list or another kind
// of widget is skipped quietly.
void definirPrimeira(const QList<QWidget *> &descricoes, const QString &texto)
{
    if (!descricoes.isEmpty())
        if (auto *e = qobject_cast<QLineEdit *>(descricoes.first())) e->setText(texto);
}

} // namespace

// The search kind follows the button's caption, so changing a caption changes the search. An empty
// caption, as when there is no button, means barcode.
BuscaProduto BuscaDoBotao(const QString &legenda)
{
    if (legenda == QLatin1String("Pro.")) return BuscaProduto::Codigo;
    if (legenda == QLatin1String("Ref.")) return BuscaProduto::Referencia;
    return BuscaProduto::CodigoBarras;
}

namespace {

// The product a lookup statement found: description, packaging, packaging description, count of
// packagings and product code, in that order; empty when the statement found none.
ProdutoEncontrado produtoEncontrado(const QVariantList &v)
{
    ProdutoEncontrado r;
    // A lookup without a row gives an empty list, which leaves the product at 0; callers test for
    // that value.
    if (v.size() == 5) {
        r.descricao = ValorTexto(v[0]);
        r.embalagem = ValorInteiro(v[1]);
        r.descricaoEmbalagem = ValorTexto(v[2]);
        r.embalagens = ValorInteiro(v[3]);
        r.produto = ValorInteiro(v[4]);
    }
    return r;
}

} // namespace

// Returns a single row even when several packagings match; the count in the fourth column then
// tells the caller to let the user choose. Only packagings marked for sale, with a stock row open
// for sale in the company, can match.
ProdutoEncontrado LocalizarProdutoEmbalagem(const QString &texto, BuscaProduto busca, int empresa)
{
    QVariantList valores;
    QString restricaoContagem;
    QString condicao;
    switch (busca) {
    case BuscaProduto::Codigo:
        condicao = QStringLiteral("procod = :texto");
        // Values go in the order their places appear in the finished statement: the company in the
        // join to uve, then the key in the where clause.
        valores << empresa << inteiroDigitado(texto);
        break;
    case BuscaProduto::Referencia:
        condicao = QStringLiteral("proref = cast(:texto as varchar(254))");
        valores << empresa << texto;
        break;
    case BuscaProduto::CodigoBarras:
        // the count of packagings is that of the barcode's own
        restricaoContagem = QStringLiteral("u.uve_cod_barras = cast(:texto as varchar(254)) and ");
        condicao = QStringLiteral("uve_cod_barras = cast(:texto as varchar(254))");
        // The barcode is bound twice because its restriction also stands in the counting subquery,
        // which comes before the company's place. Without the first value the later ones would
        // shift by one.
        valores << texto << empresa << texto;
        break;
    }
    const QString sql = QStringLiteral("select cast(segdes || ' ' || marcasdes as varchar(254)), ssegcod, ssegdes, "
                                       "(select cast(count(u.uvessegcod) as integer) from uve as u "
                                       " where u.uveestprocod = procod and ")
        + restricaoContagem
        + QStringLiteral("u.uveestempparcod = uveestempparcod and u.uvecom = 'S') as qtde, "
                         "procod "
                         "from pro "
                         "join seg on segcod = prosegcod "
                         "join marcas on marcascod = promarcascod "
                         "join uve on procod = uveestprocod and uveestempparcod = :empresa and uvecom = 'S' "
                         "join est on estprocod = uveestprocod and estempparcod = uveestempparcod and estdispven = 'S' "
                         "join sseg on ssegcod = uvessegcod "
                         "where ")
        + condicao + QStringLiteral(" limit 1");
    const QVariantList v = SelecionarValor(sql, valores).toList();
    return produtoEncontrado(v);
}

// Product and company are written in as integers, leaving :0, the description pattern, as the one
// placeholder. The first two columns are the product and packaging codes, in the order
// BuscarProdutoEmbalagem lists its target fields.
QString SQLEmbalagensProduto(int produto, int empresa)
{
    return QStringLiteral("select procod as Código, uvessegcod as Embalagem, "
                          "cast(segdes || ' ' || marcasdes || ' ' || ssegdes as varchar(254)) as Descrição, "
                          "proref as Referência, uve_cod_barras as Código_Barras, "
                          "f_qtdedisp(procod, uvessegcod, uveestempparcod, 'GC', 'VE') as Estoque "
                          "from pro join seg on procod = ")
        + QString::number(produto) + QStringLiteral(" and segcod = prosegcod ") + juncoesEmbalagens(empresa)
        + QStringLiteral("where cast((segdes || ' ' || marcasdes || ' ' || ssegdes) as varchar(254)) like :0 "
                         "order by Descrição");
}

// Answers true when product and packaging are settled, or with the search window's own answer when
// the user has to pick a packaging. An empty code, a code not found or a search already open gives
// false.
bool BuscarProdutoEmbalagem(QLineEdit *codigo, QLineEdit *embalagem, QAbstractButton *botaoPesquisa,
                            const QString &sqlPesquisaProduto, const QList<QWidget *> &descricoes)
{
    if (PesquisaAberta || !codigo) return false;
    // An emptied code also clears the packaging and the descriptions, so nothing of the previous
    // product stays on screen.
    if (codigo->text().isEmpty()) {
        if (embalagem) embalagem->clear();
        for (QWidget *d : descricoes)
            if (auto *e = qobject_cast<QLineEdit *>(d)) e->clear();
        PodeMemorizar = true;
        return false;
    }
    // With both fields filled the button's caption is not consulted: the two texts must be
    // integers, and only the description is refreshed.
    if (embalagem && !embalagem->text().isEmpty()) {
        const int sseg = inteiroDigitado(embalagem->text());
        const int produto = inteiroDigitado(codigo->text());
        definirPrimeira(descricoes,
                        ValorTexto(SelecionarValor(QStringLiteral("select cast(segdes || ' ' || marcasdes || ' ' || ssegdes as varchar(254)) "
                                                                  "from pro join seg on segcod = prosegcod "
                                                                  "join marcas on marcascod = promarcascod "
                                                                  "join sseg on ssegcod = :0 where procod = :1"),
                                                   {sseg, produto})));
        return true;
    }
    const ProdutoEncontrado p =
        LocalizarProdutoEmbalagem(codigo->text(), BuscaDoBotao(botaoPesquisa ? botaoPesquisa->text() : QString()), EmpresaAtual);
    // Nothing matched, so the product search opens with the code field as its target. The answer
    // is false whatever comes of it, and the packaging is not settled in this call.
    if (p.produto == 0) {
        PesquisarCodigo(nullptr, {codigo}, descricoes, sqlPesquisaProduto);
        return false;
    }
    // The typed reference or barcode gives way to the product code. A later call with the
    // packaging filled reads this field as an integer, so it must not keep the original text.
    codigo->setText(QString::number(p.produto));
    definirPrimeira(descricoes, p.descricao);
    // With several packagings the one in p is merely the row the lookup returned, so the user
    // chooses from the product's list. Exactly one goes straight into the field.
    if (p.embalagens != 1) {
        QList<QWidget *> alvos{codigo};
        if (embalagem) alvos << embalagem;
        return PesquisarCodigo(nullptr, alvos, {}, SQLEmbalagensProduto(p.produto, EmpresaAtual));
    }
    if (embalagem) embalagem->setText(QString::number(p.embalagem));
    // Replaces the shorter description set above: "TINTA X" with packaging "LATA" becomes "TINTA X
    // LATA".
    definirPrimeira(descricoes, p.descricao + u' ' + p.descricaoEmbalagem);
    return true;
}

// Here a packaging is identified by uvecod, and the one with the lowest code comes back. The
// company takes part only through the stock row. The selected columns follow the order
// produtoEncontrado reads: description, packaging, its description, count, product.
ProdutoEncontrado LocalizarProdutoUve(const QString &texto, BuscaProduto busca, int empresa)
{
    // values bound in the order their places appear in the statement
    QString condicao;
    QString restricaoContagem;
    QVariantList valores;
    switch (busca) {
    case BuscaProduto::Codigo:
        condicao = QStringLiteral("procod = :1");
        // The company's place is in the join to est, ahead of the condition, so it is bound before
        // the key.
        valores << empresa << inteiroDigitado(texto);
        break;
    case BuscaProduto::Referencia:
        condicao = QStringLiteral("proref = cast(:1 as varchar(254))");
        valores << empresa << texto.trimmed();
        break;
    case BuscaProduto::CodigoBarras:
        // the count of packagings is that of the barcode's own
        restricaoContagem = QStringLiteral(" and u.uvecodbar = cast(:texto as varchar(254))");
        condicao = QStringLiteral("uvecodbar = cast(:texto as varchar(254))");
        // Three places in order: the barcode in the count, the company in the stock join, the
        // barcode in the condition.
        valores << texto.trimmed() << empresa << texto.trimmed();
        break;
    }
    const QVariantList v =
        SelecionarValor(QStringLiteral("select prodes, uvecod, uvedes, "
                                       "(select cast(count(*) as integer) from uve u where u.uveprocod = procod and u.uvedispven = 'S'")
                            + restricaoContagem
                            + QStringLiteral("), procod from pro join uve on uveprocod = procod and uvedispven = 'S' "
                                             "join est on estprocod = procod and estempparcod = :empresa and estdispven = 'S' where ")
                            + condicao + QStringLiteral(" order by uvecod limit 1"),
                        valores)
            .toList();
    return produtoEncontrado(v);
}

// Takes two values, the description pattern and then the product code; the product is bound here,
// not written into the text as in SQLEmbalagensProduto.
QString SQLEmbalagensUve()
{
    return QStringLiteral("select procod as Código, uvecod as Embalagem, prodes as Descrição, uvedes as Emb, proref as Referência, "
                          "uvecodbar as Código_Barras from pro join uve on uveprocod = procod and uvedispven = 'S' "
                          "where prodes like :0 and procod = cast(:1 as integer) order by uvecod");
}

// Searches all products by description. Unlike SQLEmbalagensUve it does not ask for uvedispven =
// 'S', so packagings not offered for sale are listed too.
QString SQLPesquisaProdutoUve()
{
    return QStringLiteral("select procod as Código, uvecod as Embalagem, prodes as Descrição, uvedes as Emb, proref as Referência, "
                          "uvecodbar as Código_Barras from pro join uve on uveprocod = procod "
                          "where prodes like :0 order by prodes, uvecod");
}

// For these operation types the entry lookup does not require the product to be linked to the
// supplier. The comparison is exact: "DC" is free, while "dc" or "DC " is not.
bool ProdutoEntradaLivre(const QString &t)
{
    for (const char *livre : {"DC", "TR", "AJ", "PA", "EF", "SR"})
        if (t == QLatin1String(livre)) return true;
    return false;
}

// Finds the product and its lowest-coded packaging offered for entry. Empty text, a code that is
// not a number and a search without a match all return an empty result with product 0, so the
// caller gets no exception for a mistyped code as it does from the two sales lookups.
ProdutoEncontrado LocalizarProdutoEntrada(const QString &texto, BuscaProduto busca, int empresa, int fornecedor, const QString &tipoOperacao)
{
    ProdutoEncontrado r;
    const QString t = texto.trimmed();
    if (t.isEmpty()) return r;
    QVariant chave = t;
    QString condicao;
    switch (busca) {
    case BuscaProduto::Codigo: {
        bool ok = false;
        const int codigo = t.toInt(&ok);
        if (!ok) return r;
        // The key changes from text to integer, because procod is compared with a number.
        chave = codigo;
        condicao = QStringLiteral("p.procod = :chave ");
        break;
    }
    case BuscaProduto::Referencia: {
        // the reference among the supplier's products (ReferenciaProduto.h), then by its code
        const int produto = ProdutoDaReferencia(t, ProdutoEntradaLivre(tipoOperacao) ? 0 : fornecedor, empresa);
        // Zero or a negative result means that the reference did not lead to one product to go on
        // with.
        if (produto <= 0) return r;
        // Repeats the lookup by code, so a reference resolved to 57 goes through the same
        // packaging, stock and supplier joins as a typed 57. The Codigo branch never comes back
        // here, so the recursion is one level deep.
        return LocalizarProdutoEntrada(QString::number(produto), BuscaProduto::Codigo, empresa, fornecedor, tipoOperacao);
    }
    default: condicao = QStringLiteral("u.uvecodbar = :chave "); break;
    }
    const bool porFornecedor = !ProdutoEntradaLivre(tipoOperacao);
    // every packaging offered for entry counts; by barcode only those of the barcode
    QString sql = QStringLiteral("select p.procod, p.prodes, u.uvecod, u.uvedes, "
                                 "       count(*) over (partition by p.procod) as qtde "
                                 "from pro p "
                                 "join marcas on marcascod = p.promarcascod "
                                 "join uve u on u.uveprocod = p.procod and u.uvedispentr = 'S' "
                                 "join est on est.estprocod = p.procod and est.estempparcod = :empresa ");
    // An inner join: a product without an fpe row for this supplier and company drops out. It also
    // places :fornecedor between :empresa and :chave.
    if (porFornecedor) sql += QStringLiteral("join fpe on fpeprocod = p.procod and fpeempparcod = est.estempparcod and fpeforparcod = :fornecedor ");
    // The window count is worked out before limit applies, so a product with packagings 1, 2 and 3
    // returns one row, packaging 1, with qtde 3.
    sql += QStringLiteral("where ") + condicao + QStringLiteral("order by p.procod, u.uvecod limit 1");
    TConsulta q(sql);
    // the named values in the order they appear
    QVariantList valores{empresa};
    // The supplier is bound under the same condition that adds its join: company, supplier, key
    // with the join, and company, key without it. If the two tests differed, the key would land in
    // the wrong place.
    if (porFornecedor) valores << fornecedor;
    valores << chave;
    q.definirParametros(valores);
    q.abrir();
    if (q.vazia()) return r;
    r.produto = q.inteiro(QStringLiteral("procod"));
    r.descricao = q.texto(QStringLiteral("prodes"));
    r.embalagens = q.inteiro(QStringLiteral("qtde"));
    r.embalagem = q.inteiro(QStringLiteral("uvecod"));
    r.descricaoEmbalagem = q.texto(QStringLiteral("uvedes"));
    return r;
}
