#pragma once
// "Confirma Exclusão": the reason (tme) and a note of at least 15 characters, then the
// exclusion through the handler registered under the caller key (RegistroExclusao.h), in one
// transaction. The caller learns whether anything was excluded.
#include "sales/orders/RegistroExclusao.h"

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QToolButton;

class TFormExc : public QDialog {
    Q_OBJECT
public:
    explicit TFormExc(QWidget *pai = nullptr);

    // The caller key (lower-cased) and the document; set before showing.
    QString Chamador;
    DocumentoExclusao Documento;

    // Shows the dialog modally; true when the document was excluded.
    bool Executar();
    bool Excluido() const { return m_excluido; }

    // "&Confirmar": checks, excludes, "Exclusão efetuada." and closes. A refusal or failure is
    // shown as a warning and the dialog stays open with its input. True when excluded.
    bool ToolButton5Click();
    // "Cancela&r" / Esc: "Deseja realmente desistir da operação?"; yes closes.
    void tbSairClick();

    QLineEdit *EditMot = nullptr;
    QLineEdit *EditMotDes = nullptr;
    QToolButton *bbMot = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QToolButton *ToolButton5 = nullptr;
    QToolButton *tbSair = nullptr;

protected:
    void showEvent(QShowEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void reject() override;

private:
    bool m_excluido = false;
    QString m_chaveLookup;
};

// Opens the dialog for the key and document; true when excluded.
bool ConfirmarExclusao(QWidget *pai, const QString &chave, const DocumentoExclusao &documento);
