#pragma once
// The register window with a screen state (consulting, inserting, altering): the toolbar
// enabled by the state, by whether a record is current and by the user's rights for the
// window's own menu key, the state in the status bar, Esc to give up an edit (or close) and
// the save question on close. The data itself is reached through a controller made by the
// descendant (CriarControle).
#include "framework/forms/FormBaseEstado.h"

#include <memory>

class TControleCRUD;

class TFormBaseCRUD : public TFormBaseEstado {
    Q_OBJECT
public:
    // chaveMenu: the window's key in the menu (priv.privmenuform), which gives its rights.
    explicit TFormBaseCRUD(const QString &chaveMenu = QString(), QWidget *pai = nullptr);
    ~TFormBaseCRUD() override;

    static constexpr int TopicoAjudaCadastro = 63;

    TEstadoCRUD *EstadoCRUD1 = nullptr;
    TEstadoTela estadoAtual = tetConsulta;
    bool PodeIncluir = false;
    bool PodeAlterar = false;
    bool PodeExcluir = false;

    TControleCRUD *controle() const { return m_controle.get(); }
    // The help topic of the help button (the framework's own unless the register has one).
    void definirTopicoAjuda(int topico) { m_topicoAjuda = topico; }
    int topicoAjudaJanela() const override { return m_topicoAjuda; }
    QString chaveMenu() const { return chaveMenuJanela(); }

    // The whole state change: the hook, the state, the toolbar and status bar, the event.
    void MudarEstado(TEstadoTela estado);
    void EntrarInclusao();   // and the plain edits emptied
    void EntrarAlteracao();
    void EntrarConsulta();
    // Plain edits emptied and plain combo boxes on their first item; data-aware controls
    // are left alone.
    // Controls holding the property "manterAoLimpar" (true) keep their values: the filters
    // of a window's consultation pages are no fields of the record.
    void LimparCampos();
    void AtualizarBotoes(TEstadoTela estado);
    void MostrarEstado(TEstadoTela estado);
    // Esc: consulting closes the window; editing asks "Deseja realmente desistir da operação?".
    virtual void Desistir();
    // Whether a record is current, for descendants without a data source.
    virtual bool ExisteRegistro() const = 0;
    // While inserting or altering: "Deseja salvar alterações antes de sair?". Answers whether
    // the window may close: Cancel keeps it open editing, No discards the edit, Yes saves
    // and keeps the window open when the save did not complete.
    bool PerguntarSalvarAoSair();

    void FormCreate(QObject *sender) override;
    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;
    void FormClose(QObject *sender, TAcaoFechar &acao) override;
    void tbSairClick();
    void tbAjudaClick();

protected:
    virtual std::unique_ptr<TControleCRUD> CriarControle() = 0;

    // The right a save needs in the current state: insert while inserting, alter otherwise.
    TDireito direitoGravacao() const { return estadoAtual == tetInsercao ? TDireito::Incluir : TDireito::Alterar; }

private:
    int m_topicoAjuda = TopicoAjudaCadastro;
    std::unique_ptr<TControleCRUD> m_controle;
};
