/*
 * Reads, searches, edits and saves a company's invoice series. Editing works on a TSerieNotas in
 * memory: LerSerieNotas fills it, AdicionarOperacaoSerie and RetirarOperacaoSerie change its
 * operation list, and GravarSerieNotas makes the eol table match that list. Until that save,
 * changes to the list exist only in the caller's object. Refusals are raised as Excecao with the
 * text for the user.
 */
#include "sales/invoicing/SerieNotas.h"

#include "framework/core/Excecao.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"

#include <QRegularExpression>

TSerieNotas LerSerieNotas(int empresa, int layout)
{
    TSerieNotas s;
    s.empresa = empresa;
    s.layout = layout;
    auto el = AbrirConsulta(QStringLiteral("select elnfnum, elnfserie from el where ellaycod = :0 and elempparcod = :1"), {layout, empresa});
    // Without a row the number stays 0 and the series empty, while empresa and layout are already
    // set, so the result can be filled in and saved as a new series.
    if (!el->vazia()) {
        s.numero = el->inteiro(QStringLiteral("elnfnum"));
        s.serie = el->texto(QStringLiteral("elnfserie"));
    }
    // The left join keeps an operation whose opnf row is gone, with an empty description, so it
    // can still be seen and removed.
    auto q = AbrirConsulta(QStringLiteral("select eolopnfcod, coalesce(opnfdes, '') as opnfdes, eol_vende_cpf from eol "
                                          "left join opnf on opnfcod = eolopnfcod where eolempparcod = :0 and eollaycod = :1 "
                                          "order by eolopnfcod"),
                           {empresa, layout});
    for (q->primeiro(); !q->eof(); q->proximo())
        s.operacoes << TOperacaoSerie{q->inteiro(QStringLiteral("eolopnfcod")), q->texto(QStringLiteral("opnfdes")),
                                      q->texto(QStringLiteral("eol_vende_cpf"))};
    return s;
}

QString SQLPesquisaSeriesNotas()
{
    // the columns under their own names: the search dialog filters by the column chosen
    return QStringLiteral("select ellaycod, laydes, elnfnum from el join lay on ellaycod = laycod "
                          "where cast(elnfnum as varchar) like :0 and elempparcod = :1 order by elnfnum limit 200");
}

QList<TSerieEncontrada> PesquisarSeriesNotas(int empresa, const QString &numero)
{
    QList<TSerieEncontrada> r;
    // The pattern is a prefix: "12" finds 12, 120 and 1250. A blank text becomes "%" alone, which
    // matches any number up to the query's limit.
    auto q = AbrirConsulta(SQLPesquisaSeriesNotas(), {numero.trimmed() + QLatin1Char('%'), empresa});
    for (q->primeiro(); !q->eof(); q->proximo())
        r << TSerieEncontrada{q->inteiro(QStringLiteral("ellaycod")), q->texto(QStringLiteral("laydes")), q->inteiro(QStringLiteral("elnfnum"))};
    return r;
}

bool RetirarOperacaoSerie(TSerieNotas &s, int operacao)
{
    for (qsizetype i = 0; i < s.operacoes.size(); ++i)
        if (s.operacoes[i].operacao == operacao) {
            // Returning right after the removal means the shifted indexes are not used again. One
            // removal is enough because AdicionarOperacaoSerie does not list a code twice.
            s.operacoes.removeAt(i);
            return true;
        }
    return false;
}

const TOperacaoSerie *OperacaoDaSerie(const TSerieNotas &s, int operacao)
{
    // The pointer refers to an element inside s.operacoes, so it must not be used after the list
    // changes or s is gone.
    for (const TOperacaoSerie &o : s.operacoes)
        if (o.operacao == operacao) return &o;
    return nullptr;
}

void AdicionarOperacaoSerie(TSerieNotas &s, const QString &codigo, const QString &vendeCpf)
{
    QString digitos = codigo;
    // Everything but digits is dropped, then the leading zeros: "0-12a" becomes "012" and then
    // "12". A code of zeros only ends up empty and is refused as not informed.
    digitos.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    while (digitos.startsWith(QLatin1Char('0'))) digitos.remove(0, 1);
    if (digitos.isEmpty()) throw Excecao(QStringLiteral("Informe o código da operação."));
    // Only the first letter is kept, in upper case: " sim" becomes "S".
    const QString cpf = vendeCpf.trimmed().toUpper().left(1);
    if (cpf.isEmpty()) throw Excecao(QStringLiteral("Informe se o cliente é CPF."));
    const int operacao = digitos.toInt();
    // The lookup comes before the list is touched, so an unknown code leaves the series unchanged.
    // It also supplies the description for a new entry.
    auto o = AbrirConsulta(QStringLiteral("select opnfdes from opnf where opnfcod = :0"), operacao);
    if (o->vazia()) throw Excecao(QStringLiteral("Operação fiscal não cadastrada."));
    // A listed operation keeps its place and description and changes only its answer, which keeps
    // codes unique in the list.
    for (TOperacaoSerie &x : s.operacoes)
        if (x.operacao == operacao) {
            x.vendeCpf = cpf;
            return;
        }
    s.operacoes << TOperacaoSerie{operacao, o->texto(QStringLiteral("opnfdes")), cpf};
}

bool ExisteSerieNotas(int empresa, int layout)
{
    return ExisteRegistro(QStringLiteral("select 1 from el where elempparcod = :0 and ellaycod = :1"), QVariantList{empresa, layout});
}

void GravarSerieNotas(const TSerieNotas &s)
{
    // Checks run before the transaction opens, so a refusal writes nothing. A layout of zero or
    // less is refused without querying lay.
    if (s.layout <= 0 || !ExisteRegistro(QStringLiteral("select 1 from lay where laycod = :0"), s.layout))
        throw Excecao(QStringLiteral("Informe o layout da série."));
    if (s.serie.trimmed().isEmpty()) throw Excecao(QStringLiteral("Informe a série."));
    if (s.numero < 0) throw Excecao(QStringLiteral("Informe o número da série."));
    TControleTransacao::Executar(&s, [&] {
        ExecutarComando(QStringLiteral("insert into el (elempparcod, ellaycod, elseq, elserie) values (:0, :1, :2, :3) "
                                       "on conflict (elempparcod, ellaycod) do update set elseq = excluded.elseq, elserie = excluded.elserie"),
                        {s.empresa, s.layout, s.numero, s.serie.trimmed().toUpper().left(4)});
        // The codes form a PostgreSQL array literal: operations 5 and 12 give "{5,12}".
        QStringList codigos;
        for (const TOperacaoSerie &o : s.operacoes) codigos << QString::number(o.operacao);
        // Removes this layout's operations that are no longer listed. An empty list gives "{}",
        // which no code equals, so all the operations of the layout are deleted.
        ExecutarComando(QStringLiteral("delete from eol where eolempparcod = :0 and eollaycod = :1 "
                                       "and not (eolopnfcod = any(cast(:2 as integer[])))"),
                        {s.empresa, s.layout, QLatin1Char('{') + codigos.join(QLatin1Char(',')) + QLatin1Char('}')});
        // The conflict key is company and operation, without the layout. An operation held by
        // another layout of the company therefore has its row rewritten to this one instead of
        // gaining a second row. PostgreSQL needs a unique constraint or index on exactly those two
        // columns for this.
        for (const TOperacaoSerie &o : s.operacoes)
            ExecutarComando(QStringLiteral("insert into eol (eolempparcod, eolopnfcod, eollaycod, eol_vende_cpf) values (:0, :1, :2, :3) "
                                           "on conflict (eolempparcod, eolopnfcod) do update set eollaycod = excluded.eollaycod, "
                                           "eol_vende_cpf = excluded.eol_vende_cpf"),
                            {s.empresa, o.operacao, s.layout, o.vendeCpf});
    });
}
