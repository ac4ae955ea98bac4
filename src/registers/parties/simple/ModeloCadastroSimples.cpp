/*
 * Turns one declared register into a working model: names and SELECTs come from the declaration,
 * and the hooks for a new record, a save and a delete walk its lists. A save first checks that the
 * codes typed exist and then that the unique values are free; a delete runs the refusal checks in
 * declared order. A broken rule stops the operation by exception, carrying the field when a save
 * is refused. The model holds the declaration by reference, so the declaration has to outlive it.
 */
#include "registers/parties/simple/ModeloCadastroSimples.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/data/DataSet.h"
#include "framework/core/Excecao.h"
#include "framework/data/ExcecaoDataSet.h"

ModeloCadastroSimples::ModeloCadastroSimples(TFonteDados *fonte, const TDefinicaoCadastro &definicao)
    : ModeloBase(fonte), Definicao(definicao)
{
}

void ModeloCadastroSimples::Inicializar()
{
    NomeTabela = Definicao.tabela;
    NomeSequencia = Definicao.sequencia;
    // With keys {a, b} the key field is b, the last one; the whole list goes to NomesChaves.
    CampoChave = Definicao.chaves.value(Definicao.chaves.size() - 1);
    NomesChaves = Definicao.chaves;
    CampoDescricao = Definicao.campoDescricao;
    TextoEntidade = Definicao.textoEntidade;
    SQLBusca = Definicao.sqlBusca;
    SQLListagem = Definicao.sqlListagem;
}

void ModeloCadastroSimples::AoNovoRegistro(TDataSet &ds)
{
    for (const TEntradaCadastro &e : Definicao.entradas)
        if (e.inicial.isValid()) ds.campo(e.campo).definirValor(e.inicial);
}

void ModeloCadastroSimples::AntesGravar(TDataSet &ds)
{
    for (const TEntradaCadastro &e : Definicao.entradas) {
        if (e.tipo != TipoEntrada::Codigo) continue;
        TCampo &c = ds.campo(e.campo);
        // An empty code passes: just a code that was filled in has to exist.
        if (c.nulo() || c.texto().trimmed().isEmpty()) continue;
        // The display SELECT wins when one is declared; otherwise the description SELECT serves as
        // the existence test.
        const QString &sql = e.lookup.sqlExibicao.isEmpty() ? e.lookup.sqlDescricao : e.lookup.sqlExibicao;
        if (!ExisteRegistro(sql, c.valor())) throw TExcecaoDataSet(QStringLiteral("Código \"") + c.rotulo() + QStringLiteral("\" inexistente!"), &c);
    }
    for (const TUnicidade &u : Definicao.unicidades) {
        TCampo &c = ds.campo(u.campo);
        if (c.nulo()) continue;
        if (u.somenteInclusao && ds.estado() != EstadoDataSet::Insercao) continue;
        // On an alteration an unchanged value is skipped, since the query would find the record's
        // own row and refuse the save.
        if (ds.estado() != EstadoDataSet::Insercao && ValoresIguais(c.valor(), c.valorAntigo())) continue;
        if (ExisteRegistro(u.sql, c.valor())) throw TExcecaoDataSet(MensagemUnicidade(u), &c);
    }
}

QString ModeloCadastroSimples::MensagemUnicidade(const TUnicidade &u) const
{
    const TCampo *c = DataSet ? DataSet->localizarCampo(u.campo) : nullptr;
    QString m = u.mensagem;
    return m.replace(QLatin1String("%1"), c ? c->texto().trimmed() : QString());
}

const TUnicidade *ModeloCadastroSimples::UnicidadeDoErro(const QString &mensagemErro) const
{
    for (const TUnicidade &u : Definicao.unicidades)
        if (mensagemErro.contains(u.campo)) return &u;
    return Definicao.unicidades.empty() ? nullptr : &Definicao.unicidades.front();
}

QString ModeloCadastroSimples::RecusaExclusao() const
{
    if (!DataSet || !DataSet->ativo() || DataSet->vazio()) return {};
    QVariantList chaves;
    for (const QString &c : Definicao.chaves) chaves << DataSet->campo(c).valor();
    // A single key is bound as a plain value, several as one list in declared order, so the
    // SELECT's parameters must follow that order.
    for (const TRecusaExclusao &r : Definicao.recusasExclusao)
        if (ExisteRegistro(r.sql, chaves.size() == 1 ? chaves.front() : QVariant(chaves))) return r.mensagem;
    return {};
}

void ModeloCadastroSimples::AntesExcluir(TDataSet &)
{
    const QString recusa = RecusaExclusao();
    if (!recusa.isEmpty()) throw Excecao(recusa);
}
