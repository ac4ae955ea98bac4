#pragma once
// "Gerenciamento de Carteira de Documentos" (keys "gerdocconrec" receivables, "formrecgercart"
// payables; the side is set once on a new window): the company's open documents of the side
// by their filters and current portfolio; "&Gravar" moves the marked ones to the destination
// portfolio with one history row each (TransferirCarteira).
#include "finance/cash/FormEstornoBaixaBase.h"
#include "framework/forms/InstanciaJanela.h"

class TFormGerCartDoc;
inline TFormGerCartDoc *FormGerCartDoc = nullptr;

class TFormGerCartDoc : public TFormEstornoBaixaBase {
    Q_OBJECT
public:
    explicit TFormGerCartDoc(QWidget *pai = nullptr);
    void Estornar() override;   // "&Gravar"
    // Fills the destination combo from carteiras (code, a blank, the description).
    void CarregarCarteiras();
    int CarteiraDestino() const;

    QComboBox *cbSituacao, *cbCarteiraDestino;
    QLineEdit *EditCartCod, *EditCartDes, *EditObsBol;
    QLabel *LabelQuantidade;

    // Esc: closes at once when the list is empty, else after "Deseja realmente desistir da
    // operação?".
    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;

protected:
    void AplicarLado() override;
    QString SQLLista() const override;
    TFiltroSQL CondicoesProprias() const override;
    QString CampoTotal() const override { return QStringLiteral("docv"); }
    void AposSelecionar() override;

private:
    TInstanciaJanela<TFormGerCartDoc> m_instancia{FormGerCartDoc, this};
};
