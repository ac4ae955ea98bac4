#pragma once
// "Borderô de Documentos" (key "formbordero"): "&Novo" opens a new bordereau whose documents
// are chosen among the company's free open receivables (those of an active bordereau are never
// offered); "&Gravar" creates it (CriarBordero: refused whole when another workstation took one
// of the documents meanwhile); "&Buscar" shows the bordereau chosen in the search; "&Excluir"
// cancels it and frees its documents; "&Imprimir" draws the page "BorderoDoc".
#include "finance/cash/FormEstornoBaixaBase.h"
#include "framework/forms/InstanciaJanela.h"

class QToolButton;

class TFormBorDoc;
inline TFormBorDoc *FormBorDoc = nullptr;

class TFormBorDoc : public TFormEstornoBaixaBase {
    Q_OBJECT
public:
    explicit TFormBorDoc(QWidget *pai = nullptr);
    void Novo();
    void Estornar() override;   // "&Gravar"
    void Excluir();
    void Buscar();              // the search dialog of the company's bordereaux
    void Imprimir();
    void MostrarBordero(int codigo);
    int Bordero() const { return m_bordero; }
    // Esc while creating: "Deseja realmente desistir da operação?", yes drops the new bordereau.
    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;

    QLineEdit *EditBordCod, *EditRespCod, *EditRespDes, *EditBordObs;
    QToolButton *bbResp;   // the recipients' list, while a bordereau is being created
    QLabel *LabelSituacaoBordero;
    QComboBox *cbSituacao;
    QPushButton *tbNovo, *tbExcluir, *tbBuscar, *tbImprimir;
    // the list's status bar: marked documents, their value and their paid value
    QLabel *LabelDocSelecionados = nullptr, *LabelValorSelecionados = nullptr, *LabelValorPagoSelecionados = nullptr;

    void AtualizarTotal() override;

protected:
    void AplicarLado() override;
    QString SQLLista() const override;
    QVariantList ValoresLista() const override;
    TFiltroSQL CondicoesProprias() const override;
    QString CampoTotal() const override { return QStringLiteral("docv"); }

private:
    void HabilitarCriacao(bool criando);
    // An empty screen: a new bordereau being created, or none.
    void Limpar(bool criando);
    int m_bordero = 0;
    bool m_criando = false;
    TInstanciaJanela<TFormBorDoc> m_instancia{FormBorDoc, this};
};
