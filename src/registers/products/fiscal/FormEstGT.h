#pragma once
// "Manutenção dos Grupos de Tributações Especiais" (formestgt): a product's tax groups per
// origin and destination state in the logged company. "&Alterar" opens the entry line; rows
// are typed in memory; "&Gravar" writes them in one transaction opened there and reports a
// failure, keeping what was typed.
#include "framework/forms/FormBase.h"
#include "registers/products/fiscal/EdicaoEstGT.h"

class QGroupBox;
class QLineEdit;
class QTableWidget;
class QToolButton;

class TFormEstGT : public TFormBase {
    Q_OBJECT
public:
    explicit TFormEstGT(QWidget *pai = nullptr);

    QToolButton *tbAlterar = nullptr, *tbGravar = nullptr, *tbExcluir = nullptr, *tbBuscar = nullptr, *tbSair = nullptr;
    QLineEdit *EditAux = nullptr, *EditProDes = nullptr;   // product code and description
    QGroupBox *GroupEntrada = nullptr;                      // "Tributações Especiais"
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *EditGTDes = nullptr;
    QTableWidget *DBGridCol = nullptr;

    bool editando() const { return m_editando; }
    const TEdicaoEstGT &edicao() const { return m_edicao; }

    void tbBuscarClick();
    void tbAlterarClick();
    void tbGravarClick();
    void tbExcluirClick();
    // Leaving the destination: an existing pair asks what to do with it.
    void VerificarParExistente();
    // Enter in the group: the checks, then the row into the list.
    void GravarLinha();

    int topicoAjudaJanela() const override { return 71; }
    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;
    void FormClose(QObject *sender, TAcaoFechar &acao) override;

private:
    void mostrarLinhas();
    void ajustarEstado();
    void limparEntrada();
    TEdicaoEstGT m_edicao;
    bool m_editando = false;
    bool m_verificando = false;
};
