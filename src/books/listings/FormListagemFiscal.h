#pragma once
// The windows of the fixed-width fiscal listings, one class over a table: by CFOP
// ("formlflistacfop"), by ordinance item ("formlfregitem"), REA ("formlfrea"), inventory for
// credit ("formlfreginvcredito") and reimbursement values ("formlistavalorressarc"). Each has
// the inputs its listing needs (period or stock date, species, first page, nature, "Listar
// somente o total", "Incluindo os que não possuem ressarcimento") and "Saída": "Impressora"
// asks the printer and its copies and prints each copy whole, "Arquivo" writes the desktop
// file and opens it. "&Gerar" writes nothing to the database; "&Sair" and Esc close.
#include "framework/forms/FormBase.h"

#include <memory>

class QButtonGroup;
class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QToolButton;
class TListagemFiscal;

enum class TTipoListagemFiscal { CFOP, ItemPortaria, REA, InventarioCredito, Ressarcimento };

struct TDefinicaoListagemFiscal {
    const char *chave;    // menu key
    const char *classe;   // window class (its single-instance slot)
    const char *titulo;   // caption
    TTipoListagemFiscal tipo;
};

// The five listing windows, in menu order.
const QList<TDefinicaoListagemFiscal> &DefinicoesListagensFiscais();

// Runs the listing on the output chosen (0 "Impressora", 1 "Arquivo"): the printer dialog
// (cancelled: nothing at all), the wait window, one whole run per copy; the wait window
// closes also when a run fails, and the failure is raised to the caller.
void GerarListagemFiscal(TListagemFiscal &listagem, int saida);

class TFormListagemFiscal : public TFormBase {
    Q_OBJECT
public:
    explicit TFormListagemFiscal(const TDefinicaoListagemFiscal &definicao, QWidget *pai = nullptr);
    ~TFormListagemFiscal() override;

    void BtnGerarClick();
    // The listing of the window's inputs (tests run it headless).
    std::unique_ptr<TListagemFiscal> criarListagem() const;

    TTipoListagemFiscal tipo() const { return m_definicao.tipo; }

    QDateEdit *Dti = nullptr, *Dtf = nullptr;
    QLineEdit *EditEspecie = nullptr, *EditPagina = nullptr;
    QGroupBox *RGNatureza = nullptr;
    QRadioButton *RadioEntrada = nullptr, *RadioSaida = nullptr;
    QCheckBox *CheckTotal = nullptr, *CheckTodos = nullptr;
    QGroupBox *RadioGroup1 = nullptr;
    QRadioButton *RadioImpressora = nullptr, *RadioArquivo = nullptr;
    QToolButton *BtnGerar = nullptr, *BtnSair = nullptr;

    void FormShow(QObject *sender) override;

private:
    int primeiraPagina() const;
    TDefinicaoListagemFiscal m_definicao;
};
