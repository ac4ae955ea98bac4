#pragma once
// The body the own-cheque windows share: the cheque area ("Caixa/Banco", "Valor", "Juros",
// "N.Cheque", "Agência", "C.Corr", "Emitente", "Nominal a:"), the list "Documentos a Pagar"
// and its total, and an issued cheque shown with the documents it paid (read from the
// cheque's link to them, never by its number alone).
#include "finance/cash/ListaSelecao.h"
#include "framework/forms/FormBase.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QHBoxLayout;
class TFonteDados;

class TFormChequeProprioBase : public TFormBase {
    Q_OBJECT
public:
    TFormChequeProprioBase(const QString &objeto, const QString &titulo, bool comMarca, QWidget *pai = nullptr);

    // Shows the issued cheque and its documents (all marked); false when it no longer exists.
    bool MostrarCheque(int cheque);
    int ChequeMostrado() const { return m_cheque; }
    // "&Buscar": the search over the list of cheques; true when one was chosen and shown.
    bool BuscarCheque();
    void LimparCheque();
    void AtualizarTotal();

    QLabel *PanelTitulo, *LabelTotal;
    QHBoxLayout *Botoes;
    QLineEdit *EditCxCod, *EditCxDes, *EditValor, *EditJuros, *EditNumero, *EditAgencia, *EditCC, *EditEmitente, *EditNominal;
    QTableView *DBGrid1;
    TListaSelecao Lista;

protected:
    // The search's list ("like :0" on the number, cheq_id first).
    virtual QString SQLBuscaCheque() const;
    // After a cheque was shown.
    virtual void AposMostrarCheque() {}
    int m_cheque = 0;
    TFonteDados *m_fonte = nullptr;
};

// The columns of a document list of the own-cheque windows up to "from" (no where clause),
// every row marked or none.
QString SQLDocumentosChequeProprio(bool marcados = false);
