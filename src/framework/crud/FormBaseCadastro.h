#pragma once
// The one-table register window run by a model (ModeloBase): it owns the query (one record
// by key ":0", cached updates, statements written at each save), the data source and the
// toolbar, and calls the model at each step of the record's life. A register gives the
// query's SELECT, builds its rows on Painel (bound to DsCadastro) and makes its model:
//
//     QueryCadastro.definirSQL(QStringLiteral("select * from app where appcod = :0"));
//     Painel->adicionarCampo(QStringLiteral("DBEdit1"), QStringLiteral("Descrição"), QStringLiteral("appdes"));
//     DefinirModelo<ModeloApp>();
#include "framework/data/DataSet.h"
#include "framework/data/FonteDados.h"
#include "framework/forms/FormBase.h"
#include "framework/crud/ModeloBase.h"

#include <memory>

class QToolBar;
class TPainelCadastro;

// The dataset state recorded by the last before-post of the model-driven registers (their
// after-post hooks tell an insert from an edit by it).
inline EstadoDataSet EstadoAntesGravar = EstadoDataSet::Inativo;

class TFormBaseCadastro : public TFormBase {
    Q_OBJECT
public:
    explicit TFormBaseCadastro(const QString &chaveMenu = QString(), QWidget *pai = nullptr);
    ~TFormBaseCadastro() override;

    static constexpr int TopicoAjudaCadastro = 38;

    TPainelCadastro *Painel = nullptr;
    QToolBar *ToolBar1 = nullptr;
    TDataSet QueryCadastro;
    TFonteDados DsCadastro;
    TAtualizacaoSQL &USCadastro() { return QueryCadastro.atualizacao(); }
    bool PodeIncluir = false;
    bool PodeAlterar = false;
    bool PodeExcluir = false;
    QVariant ChaveEmEdicao;   // key of the record whose edit started last

    ModeloBase *modelo() const { return m_modelo.get(); }
    template <class T, class... A>
    T *DefinirModelo(A &&...argumentos)
    {
        auto m = ModeloBase::Criar<T>(&DsCadastro, std::forward<A>(argumentos)...);
        T *r = m.get();
        m_modelo = std::move(m);
        return r;
    }
    void definirTitulo(const QString &titulo);
    QString titulo() const;
    // The register's help topic (F1 and tbAjuda); 38 unless the register names its own.
    void definirTopicoAjuda(int topico) { m_topicoAjuda = topico; }
    int topicoAjuda() const { return m_topicoAjuda; }
    int topicoAjudaJanela() const override { return m_topicoAjuda; }

    void FormCreate(QObject *sender) override;
    void FormShow(QObject *sender) override;
    void FormClose(QObject *sender, TAcaoFechar &acao) override;
    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;

    virtual void tbNovoClick();
    virtual void tbAlterarClick();
    virtual void tbGravarClick();
    virtual void tbExcluirClick();
    virtual void tbBuscarClick();
    virtual void tbListagemClick();
    virtual void tbAtualizarClick();
    virtual void tbCopiarClick() {}
    void tbAjudaClick();
    void tbSairClick();

    void DsCadastroStateChange(TFonteDados &fonte);
    void QueryCadastroNewRecord(TDataSet &ds);
    void QueryCadastroBeforePost(TDataSet &ds);
    void QueryCadastroAfterPost(TDataSet &ds);
    void QueryCadastroAfterEdit(TDataSet &ds);
    void QueryCadastroAfterCancel(TDataSet &ds);
    void QueryCadastroBeforeDelete(TDataSet &ds);
    void QueryCadastroAfterDelete(TDataSet &ds);
    void QueryCadastroAfterScroll(TDataSet &ds);

private:
    void atualizarBotoes(bool soVisivel);
    TCampo *campoModelo(bool descricao) const;

    std::unique_ptr<ModeloBase> m_modelo;
    int m_topicoAjuda = TopicoAjudaCadastro;
};
