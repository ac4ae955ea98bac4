/*
 * Builds a complete one-table module from a table name, its keys and its columns, and adds checks
 * that query the database before a post. Descendants register the checks, usually in their
 * constructor, and ValidarRegistro runs them from the base class's before-post hook. Deletes are
 * applied right after the dataset has removed the row.
 */
#include "framework/data/DataModuleCadastro.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/core/Excecao.h"
#include "framework/data/ExcecaoDataSet.h"
#include "framework/data/GravacaoRegistro.h"
#include "framework/search/MemoriaCodigo.h"

namespace {
// Parameters are numbered by key position: keys a and b give "where a = :0 and b = :1", so the
// arguments of an opening follow the order of the keys.
QString selecao(const QString &tabela, const QStringList &chaves, const QStringList &colunas)
{
    QStringList onde;
    for (int i = 0; i < chaves.size(); ++i) onde << chaves[i] + QStringLiteral(" = :") + QString::number(i);
    return QStringLiteral("select ") + colunas.join(QStringLiteral(", ")) + QStringLiteral(" from ") + tabela + QStringLiteral(" where ") +
           onde.join(QStringLiteral(" and "));
}
} // namespace

TDataModuleCadastro::TDataModuleCadastro(QObject *dono, const QString &tabela, const QStringList &chaves, const QStringList &colunas)
    : TDataModuleBase(dono, selecao(tabela, chaves, colunas), AtualizacaoTabela(tabela, chaves, colunas))
{
    // The base constructor ran before these names were known, hence the second ConfigurarTabela.
    // The description is the second column, so the order of the columns matters.
    CampoChave = chaves.value(0);
    CampoDescricao = colunas.value(1);
    ConfigurarTabela();
}

void TDataModuleCadastro::RecusarDuplicidade(const QString &sql, const QStringList &campos, const QString &mensagem)
{
    m_duplicidades.push_back({sql, campos, mensagem});
}

void TDataModuleCadastro::ExigirCodigoExistente(const QString &campo, const QString &sql) { m_codigos.emplace_back(campo, sql); }

void TDataModuleCadastro::QNewRecord(TDataSet &ds)
{
    // The base hook is not called, so other numbers stay null here instead of starting at 0.
    if (TCampo *k = campoChave(); k && k->ehNumero()) k->definirValor(0);
    if (TCampo *foco = ds.localizarCampo(CampoFocoNovoRegistro)) FocarCampoNovoRegistro(foco->controle());
}

void TDataModuleCadastro::ValidarRegistro(TDataSet &ds)
{
    for (const auto &[nome, sql] : m_codigos) {
        TCampo &c = ds.campo(nome);
        // A blank code means no reference and is skipped.
        if (c.nulo() || c.texto().trimmed().isEmpty()) continue;
        if (!ExisteRegistro(sql, c.valor()))
            throw TExcecaoDataSet(QStringLiteral("Código \"") + c.rotulo() + QStringLiteral("\" inexistente!"), &c, true);
    }
    // On an edit, the record's own row in the table would be found as its duplicate.
    if (ds.estado() != EstadoDataSet::Insercao) return;
    for (const Duplicidade &d : m_duplicidades) {
        QVariantList valores;
        for (const QString &n : d.campos) valores << ds.campo(n).valor();
        if (ExisteRegistro(d.sql, QVariant(valores))) throw Excecao(d.mensagem);
    }
}

void TDataModuleCadastro::QAfterDelete(TDataSet &ds)
{
    TDataModuleBase::QAfterDelete(ds);
    // The dataset only marks a row read from the database as deleted; this step sends the delete
    // without waiting for a save.
    AplicarExclusao(&Ds);
}
