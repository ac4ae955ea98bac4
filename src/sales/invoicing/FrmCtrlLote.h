#pragma once
// "Controle de Lote": an issued outgoing invoice of the company looked up, the batch text of
// each item typed and saved, and the batch-control report printed. The reading, the save and
// the report are ControleLote's; the window shows and collects.
#include "framework/forms/FormBase.h"
#include "sales/invoicing/ControleLote.h"

class QLineEdit;
class QToolButton;
class QTableWidget;

class TFrmCtrlLote : public TFormBase {
    Q_OBJECT
public:
    explicit TFrmCtrlLote(QWidget *pai = nullptr);

    QToolButton *tbAlterar = nullptr, *tbGravar = nullptr, *tbBuscar = nullptr, *tbImprimir = nullptr, *tbAjuda = nullptr,
                *tbSair = nullptr;
    QLineEdit *EditCliente = nullptr, *EditClienteDes = nullptr, *EditNumero = nullptr, *EditSerie = nullptr, *EditEmissao = nullptr,
              *EditSaida = nullptr, *EditOperacao = nullptr, *EditOperacaoDes = nullptr, *EditPesoBruto = nullptr,
              *EditPesoLiq = nullptr, *EditVolume = nullptr, *EditCarregamento = nullptr, *EditTransportadora = nullptr,
              *EditTransportadoraDes = nullptr, *EditVendedor = nullptr, *EditVendedorDes = nullptr, *EditTipoFrete = nullptr;
    QTableWidget *GridItens = nullptr;

    void CarregarNota(int nfcod);
    void Alterar();
    // True when saved; a refused save keeps the typed texts and the edit.
    bool Gravar();
    void Imprimir();
    bool Editando() const { return m_editando; }
    int nfcod() const { return m_nota.nfcod; }

protected:
    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;
    // closing with typing not saved asks first
    void FormClose(QObject *sender, TAcaoFechar &acao) override;

private:
    void tbBuscarClick();
    void mostrarNota();
    void atualizarBotoes();

    NotaControleLote m_nota;
    bool m_editando = false;
};
