#pragma once
// "Configurações de Contas": the accounts and charge types of the automatic postings (the one
// row of confconta) and the company's two transfer accounts of the cash adjustment (conf),
// edited together and saved in one transaction (TConfConta).
#include "finance/cash/ConfConta.h"
#include "framework/forms/FormBase.h"
#include "framework/forms/InstanciaJanela.h"

class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

class TFormConfConta;
inline TFormConfConta *FormConfConta = nullptr;

class TFormConfConta : public TFormBase {
    Q_OBJECT
public:
    explicit TFormConfConta(QWidget *pai = nullptr);

    QPushButton *tbAlterar, *tbGravar, *tbExcluir, *tbSair;
    QTabWidget *PageControl1;
    // by column: the code edit, its description and its list button
    QMap<QString, QLineEdit *> Codigos, Descricoes;
    QMap<QString, QToolButton *> Botoes;

    bool Editando() const { return m_editando; }
    void Carregar();
    void Alterar();
    void Gravar();
    void Excluir();

protected:
    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;

private:
    void DefinirEdicao(bool editando);
    TConfConta m_conf;
    bool m_editando = false;
    TInstanciaJanela<TFormConfConta> m_instancia{FormConfConta, this};
};
