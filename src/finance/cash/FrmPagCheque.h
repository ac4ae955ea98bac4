#pragma once
// "Pagamento com Cheque" (key "frmpagcheque"): open payables listed by "&Selecionar" are marked
// and paid with one own cheque drawn on a bank cash box (PagarComCheque: the number under the
// box's lock, the interest spread over the documents, each one "AC"). "&Buscar" shows an issued
// cheque with the documents it paid, "&Imprimir Cheque" prints its face for the bank's form and
// "&Imprimir Cópia de Cheque" a drawn copy with its documents.
#include "finance/cash/FormChequeProprioBase.h"
#include "framework/forms/InstanciaJanela.h"

class QCheckBox;
class QComboBox;
class QDateEdit;

class TFrmPagCheque;
inline TFrmPagCheque *FrmPagCheque = nullptr;

class TFrmPagCheque : public TFormChequeProprioBase {
    Q_OBJECT
public:
    explicit TFrmPagCheque(QWidget *pai = nullptr);
    // F1 and "A&juda" open the help of the own-cheque payments
    int topicoAjudaJanela() const override { return 61; }

    void Selecionar();
    void MarcarLinha();
    void MarcarTodas();
    void SairValor();   // the interest follows the value typed and the marked total
    bool Gravar();      // true when the cheque was issued
    // The face of the shown cheque to the port (EscolherImpressora when empty); the file written
    // for "<Arquivo>", "" for a queue or when nothing was printed.
    QString ImprimirCheque(const QString &porta = QString());
    // "&Imprimir Cópia de Cheque": the shown cheque and the documents it paid, drawn with or
    // without the company's logo ("Tipo de Impressão"); false when there was nothing to print.
    bool ImprimirCopiaCheque();
    bool Digitando() const { return m_digitando; }

    QPushButton *tbGravar, *tbSelecionar, *tbBuscar, *tbImprimir, *tbImprimirCopia, *tbAjuda, *tbSair;
    QComboBox *ComboTipoImpressao;   // "Sem logo marca" / "Com logo marca"
    QLineEdit *EditParCod, *EditParDes;
    QDateEdit *DtVencIni, *DtVencFim, *DtLanc;
    QCheckBox *CheckQualquerData;

    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;
    void FormClose(QObject *sender, TAcaoFechar &acao) override;

protected:
    void AposMostrarCheque() override { DefinirDigitando(false); }

private:
    void DefinirDigitando(bool digitando);
    bool m_digitando = false;
    bool m_titulo = false;
    TInstanciaJanela<TFrmPagCheque> m_instancia{FrmPagCheque, this};
};
