#pragma once
// "Utilitário ECF": the fiscal-printer tasks that belong to no single sale. The invoices of
// series "ECF" still without a coupon (UtilitarioECF.h), the last coupon cancelled with its
// invoice (CancelamentoECF.h), the X and Z readings and the partial totals, the CAT-52 download,
// the month's SPED and Sintegra data imported (ImportacaoECF.h), and the printer's memory
// downloaded (DownloadMFDECF.h). The printer's settings are kept per user ("ecf_porta",
// "ecf_tipo", "ecf_velocidade"); the type (Daruma or Bematech) chooses the road of the tasks
// that differ between the two. Every command sent to the printer goes to the log "erro.txt" of
// the work folder.
#include "framework/forms/FormBase.h"
#include "framework/forms/InstanciaJanela.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QTextBrowser;
class IImpressoraFiscal;
class TRegistroComandosECF;

class TFormECFUtil;
inline TFormECFUtil *FormECFUtil = nullptr;

class TFormECFUtil : public TFormBase {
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
    // The mark column's title: every row marked (title "X"), or every mark cleared.
    void MarcarTodas();
    void CarregarUltimoCupom();
    // "Cancelar Cupom": true when coupon and invoice were cancelled.
    bool Button6Click();
    void Button1Click();     // "Totalizadores Parciais"
    void bbReducaoZClick();
    void bbLeituraXClick();
    void bbImportarSPEDClick();
    void bbImportarSintegraClick();
    // "Download MFD": the memory of the period (or of the range of COO) and its text form in
    // the work folder
    void Button4Click();
    // The settings of the box applied to the printer before each of the driver's operations;
    // false after the printer's message when it refused them.
    bool ConfigurarImpressoraECF();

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
    QLabel *StatusBar1 = nullptr;   // "Numero de Notas: … Valor Total: …" of the selection
    QLineEdit *EditCancNFCod = nullptr, *EditCancNFNum = nullptr, *EditCancNFSerie = nullptr, *EditCancNFParcod = nullptr,
              *EditCancNFParDes = nullptr, *EditCancNFvl = nullptr, *EditCancECFNum = nullptr, *EditCancECFSerie = nullptr;
    QPushButton *Button6 = nullptr, *Button1 = nullptr, *bbReducaoZ = nullptr, *bbLeituraX = nullptr, *bbCat52 = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QComboBox *ComboMesSPED = nullptr, *cbMFDSPED = nullptr, *ComboMesSintegra = nullptr, *cbMFDSintegra = nullptr;
    QSpinBox *EditAnoSPED = nullptr, *EditAnoSintegra = nullptr;
    QLineEdit *EditArqSPED = nullptr, *EditArqSintegra = nullptr;
    QPushButton *bbImportarSPED = nullptr, *bbImportarSintegra = nullptr;
    QComboBox *cbTipoMFD = nullptr;   // "Por Data" or "Por COO"
    QDateEdit *dtiMFD = nullptr, *dtfMFD = nullptr;
    QLineEdit *EditCOOIni = nullptr, *EditCOOFim = nullptr;
    QPushButton *Button4 = nullptr;
    QPlainTextEdit *MemoMFD = nullptr;
    QList<int> NotasSelecionadas;
    QList<bool> Marcas;

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    std::unique_ptr<TRegistroComandosECF> m_registro;
    IImpressoraFiscal &m_impressora;   // the printer, through its command log
    TInstanciaJanela<TFormECFUtil> m_instancia{FormECFUtil, this};
};
