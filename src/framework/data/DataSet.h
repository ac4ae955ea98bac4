#pragma once
// The system's dataset: a query opened from a SELECT with ":0" parameters, holding its rows
// in memory with a current row, the states browse / edit / insert, typed fields, the
// dataset events, and cached updates: posted rows stay pending (insert, modify, delete)
// until aplicarAtualizacoes() writes them with the update object's statements, all or
// nothing. Data sources (TFonteDados) tell bound controls and grids about every change.
//
// Events (the platform's names): antesAbrir/aposAbrir (Before/AfterOpen), antesFechar/
// aposFechar, antesInserir/aposInserir, aoNovoRegistro (OnNewRecord), antesEditar/aposEditar,
// antesGravar/aposGravar (Before/AfterPost), antesCancelar/aposCancelar, antesExcluir/
// aposExcluir, antesRolar/aposRolar (Before/AfterScroll), aoCalcularCampos (OnCalcFields).
// A handler refuses an operation by raising (Abortar for a silent refusal); the dataset then
// stays as it was before the operation.
#include "framework/data/AtualizacaoSQL.h"
#include "framework/data/Campo.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

class TBancoDados;
class TFonteDados;

enum class EstadoDataSet { Inativo, Consulta, Edicao, Insercao };

// What the cache holds for a row (the platform's update status).
enum class SituacaoRegistro { Lido, Modificado, Inserido, Excluido };

class TDataSet {
public:
    using Evento = std::function<void(TDataSet &)>;
    using Filtro = std::function<bool(TDataSet &)>;

    explicit TDataSet(TBancoDados *banco = nullptr);   // default: the controller's database
    explicit TDataSet(const QString &sql, TBancoDados *banco = nullptr);
    ~TDataSet();
    TDataSet(const TDataSet &) = delete;
    TDataSet &operator=(const TDataSet &) = delete;

    QString nome;   // component name, for messages and the register routines

    // --- statement and parameters (":0", ":1", ... by order of appearance) -------------
    void definirSQL(const QString &sql);   // closes the dataset
    const QString &sql() const { return m_sql; }
    int quantidadeParametros() const;
    void definirParametro(int indice, const QVariant &valor);
    // A QVariantList gives element i to parameter i; any other value goes to the first.
    void definirParametros(const QVariant &argumentos);
    QVariant parametro(int indice) const;
    void zerarParametros();   // every parameter becomes the integer 0

    // --- update object -------------------------------------------------------------------
    TAtualizacaoSQL &atualizacao() { return m_atualizacao; }
    const TAtualizacaoSQL &atualizacao() const { return m_atualizacao; }

    // --- fields ----------------------------------------------------------------------------
    // The fields of the open dataset: the result's columns in order, then the calculated ones.
    const std::vector<TCampo *> &campos() const { return m_ativos; }
    int quantidadeCampos() const { return int(m_ativos.size()); }
    TCampo *campo(int indice) const;
    TCampo *localizarCampo(const QString &nome) const;     // nullptr when absent
    // The field of that name as declared (definirCampo: its label, format ...), the dataset open
    // or not; nullptr when never declared nor opened.
    TCampo *campoDeclarado(const QString &nome) const;
    TCampo &campo(const QString &nome) const;              // raises "Field 'x' not found"
    // Settings of a field before (or after) opening: label, required, size, format ...
    // The kind is read from the result unless given here.
    TCampo &definirCampo(const QString &nome);
    TCampo &definirCampo(const QString &nome, TipoCampo tipo);
    TCampo &adicionarCampoCalculado(const QString &nome, TipoCampo tipo, int tamanho = 0);
    // The calculated fields of every row (and of the row being edited) computed again, for a
    // handler that reads state kept outside the rows; bound controls and grids are told.
    void recalcularCampos();

    // --- open and close --------------------------------------------------------------------
    void abrir();
    void fechar();            // discards an edit and every pending update
    void reabrir() { fechar(); abrir(); }
    bool ativo() const { return m_estado != EstadoDataSet::Inativo; }
    EstadoDataSet estado() const { return m_estado; }
    bool editando() const { return m_estado == EstadoDataSet::Edicao || m_estado == EstadoDataSet::Insercao; }

    // --- navigation (a pending edit is posted first, or cancelled when nothing changed) ----
    int quantidadeRegistros() const { return int(m_visiveis.size()); }
    bool vazio() const { return m_visiveis.empty(); }
    int posicao() const { return m_atual; }   // 0-based; -1 when empty
    bool eof() const { return m_eof; }
    bool bof() const { return m_bof; }
    void primeiro();
    void ultimo();
    void proximo();
    void anterior();
    bool irParaPosicao(int posicao);
    qint64 marcador() const;                  // identity of the current row (0 when none)
    bool irParaMarcador(qint64 marcador);
    // Moves to the first row whose fields equal the values (texts optionally without case
    // or by prefix); false and no move when none.
    bool localizar(const QStringList &campos, const QVariantList &valores, bool semCaixa = false, bool parcial = false);
    bool localizar(const QString &campo, const QVariant &valor, bool semCaixa = false, bool parcial = false)
    {
        return localizar(QStringList{campo}, QVariantList{valor}, semCaixa, parcial);
    }

    // --- editing -------------------------------------------------------------------------
    void inserir();      // a new row before the current one
    void acrescentar();  // a new row at the end
    void editar();       // on an empty dataset: inserir()
    void gravar();       // post: antesGravar, required fields, the row into the cache, aposGravar
    void cancelar();
    void excluir();
    bool modificado() const { return m_modificado; }
    // Bound controls write what is typed but not yet written into the fields (the post does
    // it too; a check made before the post calls it first).
    void atualizarRegistro() { pedirAtualizacaoRegistro(); }

    // --- cached updates ------------------------------------------------------------------
    // The current row: read as is, changed, new (also while being inserted), deleted.
    SituacaoRegistro situacaoRegistro() const;
    bool atualizacoesPendentes() const;
    int quantidadePendentes() const;
    // Writes every pending row with the update object's statements, in the order the rows
    // were changed, as one unit: a failure undoes all of it and keeps the rows pending.
    // With no transaction open the unit is its own transaction and, once committed, the
    // cache is cleared; inside an open transaction (a savepoint) the rows stay pending
    // until the transaction's owner calls confirmarAtualizacoes() after its commit.
    void aplicarAtualizacoes();
    void confirmarAtualizacoes();   // the pending rows become the rows as read (CommitUpdates)
    void cancelarAtualizacoes();    // back to the rows as read (CancelUpdates)

    // --- controls ------------------------------------------------------------------------
    void desabilitarControles();
    void habilitarControles();
    bool controlesDesabilitados() const { return m_desabilitados > 0; }

    // --- filter --------------------------------------------------------------------------
    // The predicate reads the candidate row through the fields.
    void definirFiltro(Filtro filtro);
    void definirFiltrado(bool filtrado);
    bool filtrado() const { return m_filtrado; }

    // --- rows for grids and listings (no move, no event) ----------------------------------
    QVariant valorNaPosicao(int posicao, const TCampo &campo) const;
    bool linhaEmEdicao(int posicao) const { return editando() && posicao == m_atual; }

    // --- events --------------------------------------------------------------------------
    Evento antesAbrir, aposAbrir, antesFechar, aposFechar;
    Evento antesInserir, aposInserir, aoNovoRegistro;
    Evento antesEditar, aposEditar;
    Evento antesGravar, aposGravar;
    Evento antesCancelar, aposCancelar;
    Evento antesExcluir, aposExcluir;
    Evento antesRolar, aposRolar;
    Evento aoCalcularCampos;

    TBancoDados *banco() const { return m_banco; }
    // The database the next open or apply uses; the rows already read stay as they are.
    void definirBanco(TBancoDados *banco) { m_banco = banco; }

private:
    friend class TCampo;
    friend class TFonteDados;

    enum class EstadoLinha { Lida, Modificada, Inserida };
    struct Linha {
        qint64 id = 0;
        QVariantList valores;      // data fields, as in the cache
        QVariantList originais;    // as read from the database
        QVariantList calculados;
        bool calculadosValidos = false;
        EstadoLinha estado = EstadoLinha::Lida;
        bool excluida = false;
        qint64 ordem = 0;          // when it first became pending
        QString sqlGravacao;       // the update statement in force when it was posted / deleted
    };

    void verificarAtivo() const;
    void verificarModoConsulta();
    void disparar(const Evento &e);
    void novaLinha(bool noFim);
    void moverPara(int posicao, bool sempreAvisar);
    void reconstruirVisiveis();
    bool passaFiltro(Linha *l);
    Linha *linhaAtual() const;
    Linha *linhaContexto() const;
    const QVariantList &valoresLeitura(const Linha *l) const;
    void garantirCalculados(Linha *l) const;
    void calcular(Linha *l, QVariantList &destino);
    void marcarPendente(Linha *l);
    void executarAtualizacao(Linha *l);
    QVariant lerCampo(const TCampo &c) const;
    QVariant lerCampoAntigo(const TCampo &c) const;
    void escreverCampo(TCampo &c, const QVariant &v);
    void verificarObrigatorios();
    void criarCampos(const TConsulta &q);

    // notifications to the data sources
    void avisarEstado();
    void avisarDados(TCampo *campo);
    void avisarEstrutura();
    void avisarLinha(int posicao);
    void pedirAtualizacaoRegistro();
    void definirEstado(EstadoDataSet e);

    TBancoDados *m_banco;
    QString m_sql;
    QVariantList m_parametros;
    TAtualizacaoSQL m_atualizacao;

    std::vector<std::unique_ptr<TCampo>> m_todos;   // every field ever defined (stable addresses)
    std::vector<TCampo *> m_ativos;                  // the fields of the open dataset
    // m_ativos by case-folded name (the first of a name): a name is found without a scan
    QHash<QString, TCampo *> m_porNome;
    // m_todos changes (a field defined or made calculated) and the change m_ativos was built on:
    // a dataset opened again with the same columns keeps its fields
    int m_geracaoCampos = 0;
    int m_geracaoAtivos = -1;
    // the number of parameters of m_sqlContado (the statement is parsed once, not at every open)
    mutable QString m_sqlContado;
    mutable int m_parametrosContados = -1;
    int m_quantidadeDados = 0;
    int m_quantidadeCalculados = 0;

    std::vector<std::unique_ptr<Linha>> m_linhas;    // in display order, deleted ones included
    std::vector<Linha *> m_visiveis;                 // not deleted and through the filter
    qint64 m_proximoId = 1;
    qint64 m_proximaOrdem = 1;

    EstadoDataSet m_estado = EstadoDataSet::Inativo;
    int m_atual = -1;
    bool m_eof = true;
    bool m_bof = true;
    bool m_modificado = false;
    QVariantList m_buffer;            // the row being edited or inserted
    QVariantList m_bufferCalculados;
    Linha *m_linhaEdicao = nullptr;
    QVariantList m_valoresAntesEdicao;

    mutable Linha *m_contexto = nullptr;   // row read by a filter or calculation in progress
    mutable bool m_calculando = false;
    QVariantList *m_destinoCalculo = nullptr;   // where a calculation writes

    Filtro m_filtro;
    bool m_filtrado = false;

    int m_desabilitados = 0;
    EstadoDataSet m_estadoAoDesabilitar = EstadoDataSet::Inativo;
    std::vector<TFonteDados *> m_fontes;
};

// Keeps a dataset's controls disabled for a scope (and enables them again on any exit).
class TControlesDesabilitados {
public:
    explicit TControlesDesabilitados(TDataSet &ds) : m_ds(ds) { m_ds.desabilitarControles(); }
    ~TControlesDesabilitados() { m_ds.habilitarControles(); }
    TControlesDesabilitados(const TControlesDesabilitados &) = delete;
    TControlesDesabilitados &operator=(const TControlesDesabilitados &) = delete;

private:
    TDataSet &m_ds;
};
