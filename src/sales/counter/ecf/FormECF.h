#pragma once
// "ECF - Emissor de Cupom Fiscal": the cash-and-carry order window under the fiscal-printer
// policy: its orders are invoiced with the origin "balcao_ecf" and never settled here (no
// settlement tab), and the toolbar adds "Lei. Fiscal", the fiscal-memory reading of a period
// the user chooses (the current month by default), its answer told in words.
#include "sales/counter/varejo/FormPVvarejo.h"

#include <QDate>
#include <QString>

class IImpressoraFiscal;
class QPushButton;

// This window's customer load: only consumers (CPF/CNPJ of at most 11 characters) may be
// chosen; a manually blocked customer ("Cliente Bloqueado.") or one under the automatic block
// (overdue instalment, returned cheque) is refused with its reason and the order keeps no
// customer. Otherwise the customer's document and price book are read.
void CarregarClienteECF(TPedidoVarejo &p, int cliente);

// The politics of the fiscal-printer order window.
TPoliticaVarejo PoliticaECF();

// The answer of the fiscal-memory reading in words ("O Retorno foi: OK." ...).
QString TextoRetornoLeituraFiscal(int codigo);
// After an exclusion: the company's reserved and blocked stock recomputed on the server.
void CorrigirEstoqueECF(int empresa);
// Reads the fiscal memory of the period; the answer in words.
QString LeituraFiscalECF(IImpressoraFiscal &impressora, const QDate &inicio, const QDate &fim);

class TFormECF : public TFormPVvarejo {
    Q_OBJECT
public:
    explicit TFormECF(QWidget *pai = nullptr);

    // "Lei. Fiscal": asks the period, reads, tells the answer.
    void LeituraFiscal();
    // "&Excluir": the exclusion dialog, then the stock corrections in any case.
    bool Excluir() override;

    QPushButton *ToolButton2 = nullptr;
};
