/*
 * Reads and writes goals, with the header in table meta and the rows by group and item in metai.
 * Null columns become empty optionals or texts on reading and go back to null on writing, so a
 * missing goal never turns into zero. Stored rows can be converted at once or later from a result
 * already fetched, while the items of one member come from a separate query. GravarMeta checks and
 * stamps the header, then writes header and rows in one transaction, either replacing the rows or
 * updating them by key.
 */
#include "commercial/goals/GravacaoMeta.h"

#include "framework/core/Excecao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/session/Sessao.h"

#include <memory>

namespace {

// The goal columns of a result, located once per query (not once per row).
struct TColunasItem {
    explicit TColunasItem(const TConsulta &q)
    {
        // Relies on the ColunaItemMeta values 0 to 11 being the goal fields, since lerItem uses
        // the cim constants as positions in this array. A new field needs the size changed here
        // and in the array.
        for (int c = 0; c < 12; ++c) indice[c] = q.indiceColuna(NomeColunaItemMeta(ColunaItemMeta(c)));
    }
    int indice[12];
};

// A negative index means that the query did not select the column. Both that case and a null give
// nullopt, while a stored 0 stays 0.
std::optional<Decimal> decimalOuNada(const TConsulta &q, int coluna)
{
    if (coluna < 0 || q.nulo(coluna)) return std::nullopt;
    return q.valor(coluna).value<Decimal>();
}

// Trimmed, so a text made only of spaces also counts as not informed and is saved as null by
// textoOuNulo.
QString textoOuNada(const TConsulta &q, int coluna)
{
    return coluna < 0 || q.nulo(coluna) ? QString() : q.valor(coluna).toString().trimmed();
}

// Fills only the goals. The group, item and marcador are left to the callers, because their
// queries name the key columns differently.
TItemMeta lerItem(const TConsulta &q, const TColunasItem &c)
{
    TItemMeta i;
    i.vl = decimalOuNada(q, c.indice[cimVl]);
    i.qt = decimalOuNada(q, c.indice[cimQt]);
    i.peso = decimalOuNada(q, c.indice[cimPeso]);
    i.litro = decimalOuNada(q, c.indice[cimLitro]);
    i.vltipo = textoOuNada(q, c.indice[cimVlTipo]);
    i.vlpremio = decimalOuNada(q, c.indice[cimVlPremio]);
    i.posprotipo = textoOuNada(q, c.indice[cimPosProTipo]);
    i.pospro = decimalOuNada(q, c.indice[cimPosPro]);
    i.pospropremio = decimalOuNada(q, c.indice[cimPosProPremio]);
    i.posclitipo = textoOuNada(q, c.indice[cimPosCliTipo]);
    i.poscli = decimalOuNada(q, c.indice[cimPosCli]);
    i.posclipremio = decimalOuNada(q, c.indice[cimPosCliPremio]);
    return i;
}

// The reverse of the two readers above: nullopt becomes a null value for the database, and a zero
// is written as zero.
QVariant valorOuNulo(const std::optional<Decimal> &d) { return d ? QVariant::fromValue(*d) : QVariant(); }
QVariant textoOuNulo(const QString &t) { return t.isEmpty() ? QVariant() : QVariant(t); }

} // namespace

TCabecalhoMeta LerCabecalhoMeta(int codigo)
{
    TCabecalhoMeta c;
    auto q = AbrirConsulta(QStringLiteral("select * from meta where metacod = :0"), codigo);
    // An unknown code returns the default header, which callers recognise by its code not being
    // positive.
    if (q->vazia()) return c;
    c.codigo = q->inteiro(QStringLiteral("metacod"));
    c.descricao = q->texto(QStringLiteral("metades"));
    c.status = q->texto(QStringLiteral("metasta")).trimmed();
    c.inicio = q->data(QStringLiteral("metadtini"));
    c.fim = q->data(QStringLiteral("metadtfim"));
    // A null number of days stays nullopt, apart from a stored 0.
    if (!q->nulo(QStringLiteral("metanumdia"))) c.numeroDias = q->inteiro(QStringLiteral("metanumdia"));
    c.grupo = q->texto(QStringLiteral("metagrupo"));
    c.item = q->texto(QStringLiteral("metaitem"));
    c.tipoPremio = q->texto(QStringLiteral("metatipopremio")).trimmed();
    c.valorPremio = q->nulo(QStringLiteral("metavlpremio")) ? std::nullopt : std::optional<Decimal>(q->decimal(QStringLiteral("metavlpremio")));
    c.usuario = q->inteiro(QStringLiteral("metausuparcod"));
    c.horario = q->dataHora(QStringLiteral("metahorario"));
    return c;
}

namespace {

// The stored rows with a goal, only the columns of the window's goals (a large goal is read at
// every opening).
std::unique_ptr<TConsulta> AbrirItensGravadosMeta(int codigo, TItensMeta::Modelo modelo)
{
    // Medidas takes the four measures; the other model takes value, product and customer
    // positivation with their types and premiums, nine columns. Only metaiobjvl is in both lists.
    const QString lista = modelo == TItensMeta::Medidas
                                ? QStringLiteral("metaiobjvl, metaiobjqt, metaiobjpeso, metaiobjlitro")
                                : QStringLiteral("metaiobjvl, metaiobjvltipo, metaiobjvlpremio, metaiobjposprotipo, metaiobjpospro, "
                                                 "metaiobjpospropremio, metaiobjposclitipo, metaiobjposcli, metaiobjposclipremio");
    return AbrirConsulta(QStringLiteral("select metaigrupocod, metaiitemcod, ") + lista +
                             QStringLiteral(" from metai where metaimetacod = :0 order by metaigrupocod, metaiitemcod"),
                         codigo);
}

QList<TItemMeta> ItensGravadosMeta(TConsulta &q)
{
    QList<TItemMeta> r;
    r.reserve(q.quantidadeLinhas());
    const TColunasItem colunas(q);
    const int grupo = q.indiceColuna(QStringLiteral("metaigrupocod")), item = q.indiceColuna(QStringLiteral("metaiitemcod"));
    // Rewinds first, so a deferred reader can be called again on the same result and still gives
    // every row.
    for (q.primeiro(); !q.eof(); q.proximo()) {
        TItemMeta i = lerItem(q, colunas);
        i.grupo = q.valor(grupo).toInt();
        i.item = q.valor(item).toInt();
        // A stored row belongs to its own group, so the marker is that group; LerItensMembroMeta
        // reads it from the same column, metaigrupocod.
        i.marcador = i.grupo;
        r << i;
    }
    return r;
}

} // namespace

QList<TItemMeta> LerItensGravadosMeta(int codigo, TItensMeta::Modelo modelo)
{
    // The temporary query object lives until the end of this expression, long enough for the
    // conversion to read it.
    return ItensGravadosMeta(*AbrirItensGravadosMeta(codigo, modelo));
}

TItensMeta::Gravados LerItensGravadosMetaAdiados(int codigo, TItensMeta::Modelo modelo)
{
    // the rows are read now, as the goal stands at opening; only their conversion waits
    std::shared_ptr<TConsulta> q = AbrirItensGravadosMeta(codigo, modelo);
    // The closure shares ownership of the result, so its copies can be kept after this function
    // returns and the rows live as long as the last copy.
    return [q] { return ItensGravadosMeta(*q); };
}

// The order {meta, membro} must match :0 and :1 in the SELECT that MontarSQLItens builds. Unlike
// the stored rows, these items carry their description for the grid.
QList<TItemMeta> LerItensMembroMeta(TipoGrupoMeta grupo, TipoItemMeta item, int meta, int membro)
{
    QList<TItemMeta> r;
    auto q = AbrirConsulta(MontarSQLItens(grupo, item), {meta, membro});
    const TColunasItem colunas(*q);
    const int g = q->indiceColuna(QStringLiteral("grupocod")), c = q->indiceColuna(QStringLiteral("itemcod")),
              d = q->indiceColuna(QStringLiteral("itemdes")), m = q->indiceColuna(QStringLiteral("metaigrupocod"));
    for (; !q->eof(); q->proximo()) {
        TItemMeta i = lerItem(*q, colunas);
        i.grupo = q->valor(g).toInt();
        i.item = q->valor(c).toInt();
        i.descricao = q->valor(d).toString();
        // A null in this column gives marker 0.
        i.marcador = q->valor(m).toInt();
        r << i;
    }
    return r;
}

void ValidarCabecalhoMeta(const TCabecalhoMeta &c)
{
    if (c.descricao.trimmed().isEmpty()) throw Excecao(QStringLiteral("É obrigatório o preenchimento do campo \"Descrição\""));
    if (c.status.trimmed().isEmpty()) throw Excecao(QStringLiteral("É obrigatório o preenchimento do campo \"Ativa\""));
    // The period is checked only when both dates are valid, and equal dates pass: 01/03 to 01/03
    // is accepted, 02/03 to 01/03 throws.
    if (c.inicio.isValid() && c.fim.isValid() && c.fim < c.inicio)
        throw Excecao(QStringLiteral("A data de Início deve ser anterior à data de Fim da Meta."));
}

// The header is a copy, so the user, time and new code set here do not reach the caller's object;
// the code comes back as the result.
int GravarMeta(const void *dono, TCabecalhoMeta c, const TItensMeta &itens, TModoGravacaoItens modo)
{
    ValidarCabecalhoMeta(c);
    c.usuario = ParceiroUsuarioLogado;
    c.horario = DataHoraServidor();
    // Built before the transaction opens, so an error here leaves the database untouched.
    const QList<TItemMeta> conjunto = itens.conjunto();
    TControleTransacao::Executar(dono, [&] {
        // The order is tied to the placeholders of both commands. The UPDATE uses it from :0 and
        // adds the code at the end, while the INSERT puts the code first and shifts the rest by
        // one: the description is :2 in the first and :3 in the second.
        const QVariantList cabecalho{c.usuario, c.horario, c.descricao, c.status, c.inicio, c.fim,
                                     c.numeroDias ? QVariant(*c.numeroDias) : QVariant(), c.grupo, c.item,
                                     textoOuNulo(c.tipoPremio), valorOuNulo(c.valorPremio)};
        // the goal row locked first: a second save of the same goal waits for this one
        if (c.codigo > 0 && ExisteRegistro(QStringLiteral("select metacod from meta where metacod = :0 for update"), c.codigo)) {
            QVariantList v = cabecalho;
            v << c.codigo;
            ExecutarComando(QStringLiteral("update meta set metausuparcod = :0, metahorario = :1, metades = :2, metasta = :3, "
                                           "metadtini = :4, metadtfim = :5, metanumdia = :6, metagrupo = :7, metaitem = :8, "
                                           "metatipopremio = :9, metavlpremio = :10 where metacod = :11"),
                            v);
        } else {
            // Only a header without a code takes a number from the sequence; one whose row has
            // disappeared is inserted again under its own code. A rollback does not give the
            // number back, so gaps in the codes are normal.
            if (c.codigo <= 0) c.codigo = ValorInteiro(SelecionarValor(QStringLiteral("select nextval ('meta_metacod_seq')")));
            QVariantList v{c.codigo};
            v << cabecalho;
            ExecutarComando(QStringLiteral("insert into meta (metacod, metausuparcod, metahorario, metades, metasta, metadtini, "
                                           "metadtfim, metanumdia, metagrupo, metaitem, metatipopremio, metavlpremio) "
                                           "values (:0, :1, :2, :3, :4, :5, :6, :7, :8, :9, :10, :11)"),
                            v);
        }
        if (modo == TModoGravacaoItens::Substituir) {
            // All rows of the goal go first, so an item that no longer has a measure disappears
            // from the table.
            ExecutarComando(QStringLiteral("delete from metai where metaimetacod = :0 "), c.codigo);
            for (const TItemMeta &i : conjunto) {
                // Each row stores one measure: MedidaItemMeta gives its column and value, and an
                // item without one is skipped. The other goal columns are not named in the INSERT.
                const auto medida = MedidaItemMeta(i);
                if (!medida) continue;
                // the column comes from the fixed list of measures, never from input
                ExecutarComando(QStringLiteral("insert into metai (metaimetacod,metaigrupocod,metaiitemcod,") +
                                    NomeColunaItemMeta(medida->first) + QStringLiteral(") values (:0,:1,:2,:3)"),
                                {c.codigo, i.grupo, i.item, QVariant::fromValue(medida->second)});
            }
        } else {
            for (const TItemMeta &i : conjunto) {
                if (!ItemMetaAtacadoComObjetivo(i)) continue;
                // Nothing is deleted in this mode. A new key is inserted and an existing one has
                // its nine goal columns overwritten, nulls included, so emptying one goal of an
                // item that keeps another clears the stored value. The command depends on the
                // constraint pk_metai by name.
                ExecutarComando(
                    QStringLiteral("INSERT INTO public.metai (metaimetacod, metaigrupocod, metaiitemcod, metaiobjvl, metaiobjvltipo, "
                                   "metaiobjvlpremio, metaiobjposprotipo, metaiobjpospro , metaiobjpospropremio, metaiobjposclitipo, "
                                   "metaiobjposcli, metaiobjposclipremio) VALUES(:0, :1, :2, :3, :4, :5, :6, :7, :8, :9, :10, :11) "
                                   "ON CONFLICT ON CONSTRAINT pk_metai DO UPDATE SET metaiobjvl = EXCLUDED.metaiobjvl, "
                                   "metaiobjvltipo = EXCLUDED.metaiobjvltipo, metaiobjvlpremio = EXCLUDED.metaiobjvlpremio, "
                                   "metaiobjposprotipo = EXCLUDED.metaiobjposprotipo, metaiobjpospro = EXCLUDED.metaiobjpospro, "
                                   "metaiobjpospropremio = EXCLUDED.metaiobjpospropremio, metaiobjposclitipo = EXCLUDED.metaiobjposclitipo, "
                                   "metaiobjposcli = EXCLUDED.metaiobjposcli, metaiobjposclipremio = EXCLUDED.metaiobjposclipremio"),
                    {c.codigo, i.grupo, i.item, valorOuNulo(i.vl), textoOuNulo(i.vltipo),
                     valorOuNulo(i.vlpremio), textoOuNulo(i.posprotipo), valorOuNulo(i.pospro), valorOuNulo(i.pospropremio),
                     textoOuNulo(i.posclitipo), valorOuNulo(i.poscli), valorOuNulo(i.posclipremio)});
            }
        }
    });
    return c.codigo;
}

// Rows first, then the header, in one transaction: if the second command fails, the rows are
// restored with it.
void ExcluirMeta(const void *dono, int codigo)
{
    TControleTransacao::Executar(dono, [&] {
        ExecutarComando(QStringLiteral("delete from metai where metaimetacod =:0"), codigo);
        ExecutarComando(QStringLiteral("delete from meta where metacod = :0"), codigo);
    });
}
