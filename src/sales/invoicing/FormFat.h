#pragma once
// "Faturar Carregamento": the user picks a loading ("&Novo"), types the invoicing data and
// invoices every order of it in one run (TServicoFaturamento); "&Impr.Rom" prints the
// loading's delivery manifest through the print manager. The loading row is the window's own
// dataset.
#include "framework/forms/FormBase.h"

#include <memory>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TCamposFaturamento;
class TDataSet;
class TFonteDados;

class TFormFat : public TFormBase {
    Q_OBJECT
public:
    explicit TFormFat(QWidget *pai = nullptr);
    ~TFormFat() override;

    QTabWidget *PageControl1 = nullptr;   // "Carregamento", "Processamento"
    TCamposFaturamento *Campos = nullptr;
    QLineEdit *EditCarCod, *EditCarNum, *EditCarSta, *EditData, *EditQtde, *EditValor, *EditPeso, *EditEntregas;
    QPushButton *tbNovo, *tbFaturar, *tbImprRom, *tbSair;
    QPlainTextEdit *MemoMensagem = nullptr;
    TDataSet &QueryCar() { return *m_car; }

    // 0 idle, 1 invoicing (a loading is chosen).
    int Estado() const { return m_estado; }
    // "&Novo": the search of the company's loadings still to invoice.
    void Novo();
    // Loads a loading of the current company and enters state 1 (what "&Novo" does with the
    // chosen row).
    void CarregarCarregamento(int carregamento);
    // "&Faturar": every order of the loading.
    void Faturar();
    // "&Impr.Rom": the loading's delivery manifest.
    void ImprimirRomaneio();

    void FormShow(QObject *sender) override;
    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;
    void FormClose(QObject *sender, TAcaoFechar &acao) override;

private:
    void definirEstado(int estado);
    void mostrarCarregamento();
    int carregamento() const;
    std::unique_ptr<TDataSet> m_car;
    TFonteDados *m_fonte = nullptr;
    int m_estado = 0;
};

// The loading-invoicing window raised (restored when minimised) or made, under the rights of
// its own key "formfat": what the loading assembly windows open. The menu's conditions of that
// key (stock count, order windows open) belong to the menu and are not asked here. A user
// without the key raises ErroPermissaoRotina and nothing opens.
TFormFat *AbrirFaturamentoCarregamento();
