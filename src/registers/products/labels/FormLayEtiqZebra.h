#pragma once
// "Layout de Etiqueta Zebra" (formlayetiqzebra): the thermal-printer label layouts, the
// layout row and its texts, bar codes and boxes, typed into lists kept in memory and saved
// with the layout in one transaction. A failed save says why and keeps what was typed.
#include "framework/crud/FormBaseCadastro.h"
#include "registers/products/labels/ModeloLayEtiq.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QTableWidget;

class TFormLayEtiqZebra : public TFormBaseCadastro {
    Q_OBJECT
public:
    explicit TFormLayEtiqZebra(QWidget *pai = nullptr);
    ~TFormLayEtiqZebra() override;

    QLineEdit *EditDescricao = nullptr, *EditPorta = nullptr, *EditView = nullptr, *EditColunas = nullptr, *EditEspaco = nullptr;
    QComboBox *ComboModelo = nullptr;
    // texts
    QGroupBox *gbTextos = nullptr;
    QComboBox *cbOrientacaoIT = nullptr, *cbCampoIT = nullptr;
    QLineEdit *EditFonte = nullptr, *EditMultH = nullptr, *EditMultV = nullptr, *EditVerticalIT = nullptr, *EditHorizontalIT = nullptr,
              *EditSubFonte = nullptr, *EditReverso = nullptr;
    QTableWidget *GridIT = nullptr;
    // bar codes
    QGroupBox *gbBarras = nullptr;
    QComboBox *cbOrientacaoICB = nullptr, *cbCampoICB = nullptr;
    QLineEdit *EditTipoCodigo = nullptr, *EditBarraLarga = nullptr, *EditBarraFina = nullptr, *EditVerticalICB = nullptr,
              *EditAltura = nullptr, *EditExibeCod = nullptr, *EditHorizontalICB = nullptr;
    QTableWidget *GridICB = nullptr;
    // boxes
    QGroupBox *gbCaixas = nullptr;
    QLineEdit *EditHorizontalICX = nullptr, *EditVerticalICX = nullptr, *EditLargura = nullptr, *EditAlturaICX = nullptr,
              *EditEspVertical = nullptr, *EditEspHorizontal = nullptr, *EditNumero = nullptr;
    QTableWidget *GridICX = nullptr;

    const TElementosLayEtiq &elementos() const { return m_elementos; }

    // The field lists from the layout's view; false (a warning shown, lists kept) when it is
    // not a label view.
    bool carregaCombos();
    // Enter in "Reverso", "Exibe Cod" and "Número": the entry into its list.
    void IncluiIT();
    void IncluiICB();
    void IncluiICX();
    // Double click on a listed element: alter, delete or cancel.
    void CopiaIT(int linha);
    void CopiaICB(int linha);
    void CopiaICX(int linha);

    void tbGravarClick() override;
    void tbExcluirClick() override;

private:
    void gravarEmTransacao();
    void registroMudou();
    void estadoMudou();
    void mostrarElementos();
    void limparTextos();
    void limparBarras();
    void limparCaixas();

    TElementosLayEtiq m_elementos;
    bool m_gravando = false;
};
