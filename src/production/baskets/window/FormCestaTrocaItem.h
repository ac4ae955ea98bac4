#pragma once
// "Alterar Item": the modal dialog that builds the replacement list of one component of a
// basket: products of resale found by code or list, their table value from the proposal's
// price conditions, the sale value and quantity typed, the running total; "Finalizar Troca"
// closes only when the list's total equals the replaced component's (TrocaCestaServico).
#include "production/baskets/TrocaCesta.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;
class TCriadorLookup;

class TFormCestaTrocaItem : public QDialog {
    Q_OBJECT
public:
    TFormCestaTrocaItem(const OrdemTroca &ordem, const ComponenteTroca &trocado, QWidget *pai = nullptr);

    // A code found or chosen: the duplicate question (CopiaItem), then the table value.
    void ProdutoEscolhido();
    // Enter in the quantity: the line into the list.
    void IncluirItem();
    void FinalizarTroca();
    void RecalcularLinha();

    bool trocaFinalizada() const { return m_finalizada; }
    const ListaTroca &lista() const { return m_lista; }

    QLineEdit *EditTrocadoCod = nullptr, *EditTrocadoDes = nullptr, *EditTrocadoEmb = nullptr, *EditTrocadoVlTab = nullptr,
              *EditTrocadoVlVen = nullptr, *EditTrocadoQt = nullptr, *EditTrocadoTotal = nullptr;
    QLineEdit *EditProCod = nullptr, *EditProDes = nullptr, *EditEmbalagem = nullptr, *EditValorTab = nullptr, *EditValorVen = nullptr,
              *EditQt = nullptr, *EditTotal = nullptr;
    QToolButton *bbPro = nullptr;
    QTableWidget *DBGrid1 = nullptr;
    QLineEdit *EditNumItens = nullptr, *EditValor = nullptr;
    QPushButton *BtnFinalizar = nullptr;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    void mostrarLista();
    void limparLinha();
    OrdemTroca m_ordem;
    ComponenteTroca m_trocado;
    ListaTroca m_lista;
    bool m_finalizada = false;
    QString m_codigoAoEntrar;
    TCriadorLookup *m_lookup = nullptr;
};
