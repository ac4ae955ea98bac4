/*
 * Keeps barcode counts in two tables: contagem has one row per count, with contagsta 'AB' while
 * open and 'FE' once finished, and contagemi one row per read. Nothing stays in memory between
 * calls, so the caller holds the count's number, got from LerContagemColetorAberta or
 * IniciarContagemColetor, and passes it on. LerProdutoColetor resolves a barcode first, and
 * GravarLeituraColetor stores that result.
 */
#include "stock/collector/ContagemColetor.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"

#include <QRegularExpression>

TContagemColetor LerContagemColetorAberta(int usuario)
{
    const QVariantList r = SelecionarValor(QStringLiteral(
        "select contagcod, (select count(contagiprocod) from contagemi where contagicontagcod = contagcod) from contagem "
        "where contagsta = 'AB' and contagusuparcod = :0 order by contagcod limit 1"),
        usuario).toList();
    // value() gives an invalid QVariant past the list's end, so an empty list does not fail on the
    // index.
    return {ValorInteiro(r.value(0)), ValorInteiro(r.value(1))};
}

int IniciarContagemColetor(int empresa, int usuario, const void *dono)
{
    int numero = 0;
    TControleTransacao::Executar(dono, [&] {
        numero = ValorInteiro(SelecionarValor(QStringLiteral(
            "insert into contagem (contagcod, contagempparcod, contagusuparcod, contaginihorario, contagsta) "
            "values (nextval('contagem_contagcod_seq'), :0, :1, localtimestamp, 'AB') returning contagcod"),
            {empresa, usuario}));
    });
    return numero;
}

std::optional<TProdutoColetor> LerProdutoColetor(const QString &codigoBarras)
{
    // continuacao starts at the 35th character of prodes: a 40-character description gives its
    // last six, one of 34 or fewer an empty text.
    auto q = AbrirConsulta(QStringLiteral(
        "select procod, prodes, uvedes, uvecod, uvemult, uveun, uvecodbar, substr(prodes, 35, 200) as continuacao "
        "from pro join uve on procod = uveprocod and uvetipo = 'P' where uvecodbar = :0 "),
        codigoBarras);
    if (q->vazia()) return std::nullopt;
    TProdutoColetor p;
    p.produto = q->inteiro(QStringLiteral("procod"));
    p.descricao = q->texto(QStringLiteral("prodes"));
    p.continuacao = q->texto(QStringLiteral("continuacao"));
    p.embalagem = q->texto(QStringLiteral("uvedes"));
    p.embalagemCodigo = q->inteiro(QStringLiteral("uvecod"));
    p.unidade = q->texto(QStringLiteral("uveun"));
    p.codigoBarras = q->texto(QStringLiteral("uvecodbar"));
    p.multiplicador = q->decimal(QStringLiteral("uvemult")).paraTexto().replace(u'.', u',');
    return p;
}

int QuantidadeColetor(const QString &texto)
{
    // Nine digits at most keep toInt within int: " 12 " gives 12, while ten digits, "-3" or an
    // empty text give 0.
    static const QRegularExpression inteiro(QStringLiteral("^\\d{1,9}$"));
    const QString t = texto.trimmed();
    return inteiro.match(t).hasMatch() ? t.toInt() : 0;
}

void GravarLeituraColetor(int contagem, const QString &codigoBarras, const TProdutoColetor &p, const QString &quantidade, const void *dono)
{
    TControleTransacao::Executar(dono, [&] {
        // The packaging's data is copied into the line; the same barcode read twice makes two
        // lines.
        ExecutarComando(QStringLiteral(
            "insert into contagemi (contagicontagcod, contagicodbar, contagiprocod, contagiqtde, contagicadhorario, contagiuvecod, "
            "contagiuvedes, contagiuveun, contagiuvemult) values (:0, :1, :2, :3, localtimestamp, :4, :5, :6, :7)"),
            {contagem, codigoBarras, p.produto, QuantidadeColetor(quantidade), p.embalagemCodigo, p.embalagem, p.unidade,
             QuantidadeColetor(p.multiplicador)});
    });
}

bool FinalizarContagemColetor(int contagem, const void *dono)
{
    if (!ExisteRegistro(QStringLiteral("select 1 from contagemi where contagicontagcod = :0"), contagem)) return false;
    TControleTransacao::Executar(dono, [&] {
        // The status condition leaves a count that is no longer open untouched.
        ExecutarComando(QStringLiteral("update contagem set contagsta = 'FE' where contagcod = :0 and contagsta = 'AB'"), contagem);
    });
    return true;
}

void CancelarContagemColetor(int contagem, const void *dono)
{
    TControleTransacao::Executar(dono, [&] {
        // The lines go before their count, in one transaction, so neither is left without the
        // other.
        ExecutarComando(QStringLiteral("delete from contagemi where contagicontagcod = :0"), contagem);
        ExecutarComando(QStringLiteral("delete from contagem where contagcod = :0 and contagsta = 'AB'"), contagem);
    });
}
