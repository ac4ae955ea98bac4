#pragma once
// The base of the two commission-line windows (per product and per charge type): the header
// with the chosen sales-staff category, the toolbar ("&Alterar" and "&Gravar" need the right to
// alter), the two states (consulting and editing) with their status text and buttons, Enter in
// the entry line's last edit posting the line, Esc giving up the editing after
// "Deseja realmente desistir da operação?" and the close question while editing. Each window
// builds its entry line and grid and keeps its lines.
#include "framework/forms/FormBase.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;
class QVBoxLayout;

class TFormLinhasComissao : public TFormBase {
    Q_OBJECT
public:
    int topicoAjudaJanela() const override { return 88; }

    QLabel *PanelCodigo = nullptr;
    QLineEdit *EditRCADes = nullptr;
    QToolButton *tbAlterar = nullptr, *tbGravar = nullptr, *tbBuscar = nullptr, *tbAjuda = nullptr, *tbSair = nullptr;
    QGroupBox *GroupBox1 = nullptr;   // the entry line

    bool emEdicao() const { return m_edicao; }
    int categoria() const { return m_categoria; }

    virtual void tbBuscarClick() = 0;
    // The category's lines, consulting.
    virtual void AbrirCategoria(int categoria) = 0;
    void tbAlterarClick();
    virtual bool tbGravarClick() = 0;   // true when saved
    virtual void IncluirLinha() = 0;    // Enter in the entry line's last edit
    virtual void LimparEntrada() = 0;

protected:
    TFormLinhasComissao(QWidget *pai, const char *nome, const QString &legenda, const char *chaveMenu, const QString &titulo, const char *nomeCodigo);

    // consulting or editing: status text, toolbar, then the window's entry line (habilitarEntrada)
    // and the entry line emptied
    void DefinirEdicao(bool edicao);
    // the chosen category into the hidden code edit, its description and the code panel
    void mostrarCategoria(int categoria);
    virtual void habilitarEntrada(bool edicao) = 0;
    virtual QLineEdit *primeiroEditEntrada() const = 0;
    virtual QLineEdit *ultimoEditEntrada() const = 0;
    virtual void fecharDados() {}

    void FormKeyPress(QObject *sender, QChar &tecla) override;
    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;
    void FormClose(QObject *sender, TAcaoFechar &acao) override;

    QVBoxLayout *m_layout = nullptr;
    QLineEdit *m_codigo = nullptr;   // the hidden code edit of the category
    int m_categoria = 0;
    bool m_edicao = false;
};
