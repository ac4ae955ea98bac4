#pragma once
// "Manutenção de Volumes": an invoice of the company's own issue, its packing data (volumes,
// weights, species) corrected, and one label per volume printed (graphic through the print
// manager, dot-matrix text, or the label printer).
#include "framework/forms/FormBase.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QToolButton;

class TFormManVol : public TFormBase {
    Q_OBJECT
public:
    explicit TFormManVol(QWidget *pai = nullptr);

    QPushButton *tbAlterar, *tbGravar, *tbBuscar, *tbImprimir, *tbSair;
    QLineEdit *EditNum, *EditSerie, *EditCli, *EditCliDes, *EditVl, *EditVol, *EditPesoBruto, *EditPesoLiq, *EditEspecie, *EditLayout;
    QLineEdit *EditEmissao = nullptr, *EditSaida = nullptr;   // "Dt. Emissão", "Dt.Saida"
    QLineEdit *EditLayoutDes = nullptr;
    class TCriadorLookup *LookupLayout = nullptr;   // the layout code's lookup, by the print mode
    QToolButton *BotaoListaLayout = nullptr, *BotaoNovoLayout = nullptr;   // the layout list and "+"
    QTableWidget *GridItens = nullptr;
    QComboBox *ComboModo = nullptr;   // 0 graphic, 1 dot-matrix text, 2 label printer
    QCheckBox *CheckPrimeira = nullptr;
    QPlainTextEdit *MemoZebra = nullptr;   // the label printer's progress

    void Buscar();
    void CarregarNota(int nfcod);
    void Alterar();
    void Gravar();
    // Prints to the port given (text mode); the graphic and label-printer modes ignore it.
    void Imprimir(const QString &porta = QString());
    bool Editando() const { return m_editando; }

protected:
    // closing with typing not saved asks first
    void FormClose(QObject *sender, TAcaoFechar &acao) override;

private:
    void atualizarBotoes();
    int m_nfcod = 0;
    bool m_editando = false;
};
