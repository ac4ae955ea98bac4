#pragma once
// "Utilitário ECF": the fiscal-printer tasks that belong to no single sale. The invoices of
// series "ECF" still without a coupon (UtilitarioECF.h), the last coupon cancelled with its
// invoice (CancelamentoECF.h), the X and Z readings and the partial totals, the CAT-52 download,
// and the month's SPED and Sintegra data imported (ImportacaoECF.h). The printer's settings
// are kept per user ("ecf_porta", "ecf_tipo", "ecf_velocidade").
#include "framework/forms/InstanciaJanela.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QTextBrowser;
class IImpressoraFiscal;

class TFormECFUtil;
inline TFormECFUtil *FormECFUtil = nullptr;

class TFormECFUtil : public QWidget {
    Q_OBJECT
public:
    explicit TFormECFUtil(QWidget *pai = nullptr);
    TFormECFUtil(IImpressoraFiscal &impressora, QWidget *pai);
    ~TFormECFUtil() override;

    void bbSelecionarClick();
    // "Imprimir Cupom Fiscal": a coupon for each marked invoice; the list selected again.
    // Answers the invoices printed.
    QList<int> bbImprimirClick();
    // The tabs "Alíquotas" and "Cobranças": the printer's programmed rates and payment forms
    void ListarAliquotas();
    void ListarCobrancas();
    // "Cadastrar Aliq" and "Cadastrar Cobrança"
    void Button3Click();
    void Button5Click();
    // Double click on a row: toggles its mark.
    void MarcarNota(int linha);
    void CarregarUltimoCupom();
    // "Cancelar Cupom": true when coupon and invoice were cancelled.
    bool Button6Click();
    void Button1Click();     // "Totalizadores Parciais"
    void bbReducaoZClick();
    void bbLeituraXClick();
    void bbImportarSPEDClick();
    void bbImportarSintegraClick();

    QLineEdit *EditPorta = nullptr, *EditBaud = nullptr;
    QComboBox *cbTipo = nullptr;
    QTabWidget *PageControl1 = nullptr;
    QLineEdit *Editnfnum = nullptr, *Editpar = nullptr, *Edit1 = nullptr, *Edit3 = nullptr;
    QComboBox *ComboFlagV = nullptr, *ComboData = nullptr;
    QCheckBox *CheckQData = nullptr;
    QDateEdit *Dti = nullptr, *Dtf = nullptr;
    QPushButton *bbSelecionar = nullptr, *bbImprimir = nullptr;
    QTabWidget *PageControl2 = nullptr;
    QTextBrowser *wbBobina = nullptr;
    QLineEdit *EditAliq = nullptr, *EditAliqTipo = nullptr, *EditCob = nullptr;
    QPlainTextEdit *MemoAliq = nullptr, *MemoCob = nullptr;
    QPushButton *Button3 = nullptr, *Button5 = nullptr;
    QTableWidget *DBGrid2 = nullptr;
    QLineEdit *EditCancNFCod = nullptr, *EditCancNFNum = nullptr, *EditCancNFSerie = nullptr, *EditCancNFParcod = nullptr,
              *EditCancNFParDes = nullptr, *EditCancNFvl = nullptr, *EditCancECFNum = nullptr, *EditCancECFSerie = nullptr;
    QPushButton *Button6 = nullptr, *Button1 = nullptr, *bbReducaoZ = nullptr, *bbLeituraX = nullptr, *bbCat52 = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QComboBox *ComboMesSPED = nullptr, *cbMFDSPED = nullptr, *ComboMesSintegra = nullptr, *cbMFDSintegra = nullptr;
    QSpinBox *EditAnoSPED = nullptr, *EditAnoSintegra = nullptr;
    QLineEdit *EditArqSPED = nullptr, *EditArqSintegra = nullptr;
    QPushButton *bbImportarSPED = nullptr, *bbImportarSintegra = nullptr;
    QList<int> NotasSelecionadas;
    QList<bool> Marcas;

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    IImpressoraFiscal &m_impressora;
    TInstanciaJanela<TFormECFUtil> m_instancia{FormECFUtil, this};
};
