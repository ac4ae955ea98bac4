/*
 * Keeps a product's special tax groups as a list in memory, one row per pair of origin and
 * destination state. Abrir fills the list and sets the company and product that the later writes
 * use, so it must come first. GravarLinha and ExcluirLinha change only the list; Gravar replaces
 * the stored rows with it, and ExcluirTodos deletes them and empties it.
 */
#include "registers/products/fiscal/EdicaoEstGT.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"

void TEdicaoEstGT::Abrir(int empresa, int procod)
{
    m_empresa = empresa;
    m_procod = procod;
    m_prodes = ValorTexto(SelecionarValor(QStringLiteral("select prodes from pro where procod = :0"), procod));
    m_linhas.clear();
    // The left join keeps a row whose group is not found in gt; it is listed with an empty
    // description instead of disappearing, and so survives the next Gravar.
    auto q = AbrirConsulta(QStringLiteral("select estgtufsiglaorig, estgtufsigladest, estgtgtcod, gtdes from estgt "
                                          "left join gt on gtcod = estgtgtcod where estgtestempparcod = :0 and estgtestprocod = :1 "
                                          "order by estgtufsiglaorig, estgtufsigladest"),
                           {empresa, procod});
    for (q->primeiro(); !q->eof(); q->proximo())
        m_linhas.append({q->texto(QStringLiteral("estgtufsiglaorig")).trimmed(), q->texto(QStringLiteral("estgtufsigladest")).trimmed(),
                         q->inteiro(QStringLiteral("estgtgtcod")), q->texto(QStringLiteral("gtdes"))});
}

int TEdicaoEstGT::IndicePar(const QString &origem, const QString &destino) const
{
    // Only the arguments are normalised, so " sp" finds "SP". This relies on the list holding
    // trimmed, upper-case states, as GravarLinha stores them.
    for (int i = 0; i < m_linhas.size(); ++i)
        if (m_linhas[i].origem == origem.trimmed().toUpper() && m_linhas[i].destino == destino.trimmed().toUpper()) return i;
    return -1;
}

void TEdicaoEstGT::GravarLinha(const QString &origem, const QString &destino, const QString &grupo)
{
    const QString o = origem.trimmed().toUpper(), d = destino.trimmed().toUpper(), g = grupo.trimmed();
    if (o.isEmpty()) throw Excecao(QStringLiteral("Informe o Estado de origem."));
    if (d.isEmpty()) throw Excecao(QStringLiteral("Informe o Estado de Destino."));
    if (g.isEmpty()) throw Excecao(QStringLiteral("Informe o grupo de tributação."));
    for (const QString &uf : {o, d})
        if (!ExisteRegistro(QStringLiteral("select ufsigla from uf where ufsigla = :0"), uf))
            throw Excecao(QStringLiteral("Estado %1 não cadastrado.").arg(uf));
    bool ok = false;
    const int gtcod = g.toInt(&ok);
    // Text that is not a whole number, such as "12a", leaves ok false: no query is made and the
    // group is reported as not registered.
    const QVariant gtdes = ok ? SelecionarValor(QStringLiteral("select gtdes from gt where gtcod = :0"), gtcod) : QVariant();
    if (!ok || !ExisteRegistro(QStringLiteral("select gtcod from gt where gtcod = :0"), gtcod))
        throw Excecao(QStringLiteral("Grupo de tributação %1 não cadastrado.").arg(g));
    const LinhaEstGT linha{o, d, gtcod, ValorTexto(gtdes)};
    // A pair already listed is overwritten in its place, so there is never a second row for it:
    // entering SP, RJ with group 5 over group 3 leaves one row, with 5.
    const int i = IndicePar(o, d);
    if (i >= 0) m_linhas[i] = linha;
    else m_linhas.append(linha);
}

void TEdicaoEstGT::ExcluirLinha(const QString &origem, const QString &destino)
{
    const int i = IndicePar(origem, destino);
    if (i >= 0) m_linhas.removeAt(i);
}

void TEdicaoEstGT::Gravar(const void *dono)
{
    // An empty list is refused here; removing every group is left to ExcluirTodos.
    if (m_linhas.isEmpty()) throw Excecao(QStringLiteral("Informe ao menos uma Tributação Especial para o Produto: ") + m_prodes);
    TControleTransacao::Executar(dono, [&] {
        // two users saving the same product's groups take turns
        if (!ExisteRegistro(QStringLiteral("select procod from pro where procod = :0 for update"), m_procod))
            throw Excecao(QStringLiteral("Produto %1 não encontrado.").arg(m_procod));
        // Deleting everything and inserting the list makes the table match it exactly, including
        // rows removed with ExcluirLinha. Both steps share the transaction, so a failed insert
        // also undoes the delete.
        ExecutarComando(QStringLiteral("delete from estgt where estgtestempparcod = :0 and estgtestprocod = :1"), {m_empresa, m_procod});
        for (const LinhaEstGT &l : std::as_const(m_linhas))
            ExecutarComando(QStringLiteral("insert into estgt (estgtestempparcod, estgtestprocod, estgtufsiglaorig, estgtufsigladest, estgtgtcod) "
                                           "values (:0, :1, :2, :3, :4)"),
                            {m_empresa, m_procod, l.origem, l.destino, l.gtcod});
    });
}

void TEdicaoEstGT::ExcluirTodos(const void *dono)
{
    TControleTransacao::Executar(dono, [&] {
        ExecutarComando(QStringLiteral("delete from estgt where estgtestempparcod = :0 and estgtestprocod = :1"), {m_empresa, m_procod});
    });
    // Emptied only after the transaction succeeds; if the delete fails, the exception leaves the
    // list untouched.
    m_linhas.clear();
}
