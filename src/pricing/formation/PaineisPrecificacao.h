#pragma once
// The pieces both pricing windows (wholesale formation and retail book) are built of: the
// "Filtros" page (the filter frame and "Apenas produtos marcados no livro"), the embedded price
// simulation panel and the progress panel of the long operations.
#include "framework/core/Decimal.h"

#include <QGroupBox>
#include <QList>
#include <functional>

class QCheckBox;
class QLabel;
class QProgressBar;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class TFrameFormPrecoFiltros;

// "Simulação" (hidden at start): the base price ("Preço Atual", "Preço Futuro", "Preço Ideal")
// and the grid of every sold packaging ("Embalagem", "Mult", "Preço Base", "Preço Unit",
// "Markup" and the eight payment-plan columns, titled by the calculation).
class TPainelSimulacaoPreco : public QGroupBox {
public:
    explicit TPainelSimulacaoPreco(QWidget *pai);
    QRadioButton *rbPrecoAtual = nullptr, *rbPrecoFuturo = nullptr, *rbPrecoIdeal = nullptr;
    QTableWidget *DBGridSim = nullptr;
    // run when the user picks another base price
    std::function<void()> AoMudarBase;
    // the calculation for a book and product on the base price chosen among the three
    void Simular(int livro, int produto, const Decimal &atual, const Decimal &futuro, const Decimal &ideal);
    void Limpar();
};

// The "Filtros" page added to the window's pages.
void CriarPaginaFiltros(QTabWidget *paginas, TFrameFormPrecoFiltros *&frame, QCheckBox *&apenasMarcados);
// The hidden progress panel (label and bar).
QWidget *CriarPainelProgresso(QWidget *pai, QLabel *&rotulo, QProgressBar *&barra);
