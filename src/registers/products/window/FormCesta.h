#pragma once
// "Manutenção de Cesta Básica": a basic-basket kit, its description and items. The kit is a
// product made from the company's kit defaults on its first save; kit, rows and items are
// written in one transaction (ServicoCesta).
#include "framework/forms/FormBase.h"
#include "registers/products/records/ServicoCesta.h"

class QLabel;
class QLineEdit;
class QTableWidget;

class TFormCesta : public TFormBase {
    Q_OBJECT
public:
    explicit TFormCesta(QWidget *pai = nullptr);

    CestaBasica Cesta;
    bool editando() const { return m_editando; }

    void tbNovoClick();
    void tbAlterarClick();
    void tbGravarClick();
    void tbExcluirClick();
    void tbBuscarClick();
    void tbListagemClick();
    void tbCancelarClick();
    void GravarItem();
    void TratarItemNoPedido();
    void AbrirCesta(int procod);

    QLineEdit *EditDescricao = nullptr;
    QLineEdit *EditProCod = nullptr;
    QLineEdit *EditProDes = nullptr;
    QLineEdit *EditQt = nullptr;
    QLineEdit *EditNumItens = nullptr;
    QLabel *PanelCodigo = nullptr;
    QTableWidget *DBGridCP = nullptr;

protected:
    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;
    void FormClose(QObject *sender, TAcaoFechar &acao) override;

private:
    void mostrar();
    void atualizarEstado();
    void limparPainel();
    bool m_editando = false;
};
