#pragma once
// The checks of the documents marked on the effectivation window, without the window: each
// raises its message; "Efetivar" and opening the split page run them in their own orders.
#include "framework/core/Excecao.h"
#include "framework/core/Decimal.h"

#include <QList>
#include <QString>

class TDataSet;

// One marked row of the document list.
struct TDocumentoMarcado {
    QString tipo;          // "NF", "SE", "CT"
    int empresa = 0;
    int codigo = 0;
    int numero = 0;
    bool temConta = true;
    Decimal creddevol;
    QString nprotocolo, opnfsta, opnfesp;
};

// What the checks need of the window besides the marks.
struct TContextoValidacaoEfetivacao {
    bool filtroPendentes = true;   // the situation filter of the documents is "Pendentes"
    bool usaNFe = true;            // electronic documents in use (no company filter, or conf_usa_nfe "S")
};

// The pending-filter refusal: the window shows page 1 and focuses the filter.
class ExcecaoFiltroPendentes : public Excecao {
public:
    ExcecaoFiltroPendentes() : Excecao(QStringLiteral("Selecione apenas Notas pendentes.")) {}
};

void ValidarSelecao(const QList<TDocumentoMarcado> &d);
void ValidarComESemContas(const QList<TDocumentoMarcado> &d, const TContextoValidacaoEfetivacao &c);
void ValidarPendentesMesmaEmpresa(const QList<TDocumentoMarcado> &d, const TContextoValidacaoEfetivacao &c);
void ValidarDevolucaoSimultanea(const QList<TDocumentoMarcado> &d);
void ValidarMesmaOrigem(const QList<TDocumentoMarcado> &d);
void ValidarProtocoloNFe(const QList<TDocumentoMarcado> &d, const TContextoValidacaoEfetivacao &c);
void ValidarDesdobramentoSemContas(const QList<TDocumentoMarcado> &d);

// "Efetivar" on the document page.
void ValidarEfetivarDocumentos(const QList<TDocumentoMarcado> &d, const TContextoValidacaoEfetivacao &c);
// Opening the split page.
void ValidarAbrirDesdobramento(const QList<TDocumentoMarcado> &d, const TContextoValidacaoEfetivacao &c);

// The rows of the document list whose "chk" holds "X", in list order.
QList<TDocumentoMarcado> DocumentosMarcados(const TDataSet &lista);

// Closing the window with a loading typed asks "Carregamento ainda possui parcelas não
// efetivadas. Continuar mesmo assim?" only for a loading partly effectivated: something open
// (aberto > 0) and something already effectivated (aberto differs from the total). A loading
// untouched, or fully effectivated, closes without the question.
bool PerguntarFechamentoEfetivacao(const Decimal &total, const Decimal &aberto);
