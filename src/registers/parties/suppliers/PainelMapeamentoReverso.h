#pragma once
// One page of the supplier's reverse mappings: the outgoing code (as on the supplier's
// invoice) and the entry code, each with its lookup and description, the add button and the
// read-only grid of the list. Typing a code the list already holds asks what to do with that
// row; the add button writes the pair into the list's cache (the supplier's save writes it).
#include "registers/parties/suppliers/MapeamentoReverso.h"

#include <QString>
#include <QWidget>
#include <functional>

class QLineEdit;
class QTableView;
class QToolButton;
class TCriadorLookup;
class TListaFornecedor;

struct TLookupsMapeamento {
    QString descricaoSaida, listaSaida;     // the outgoing code's describe and list SELECTs
    QString descricaoEntrada, listaEntrada; // the entry code's
    QString tituloSaida, tituloEntrada;     // "CFOP da Nota(Saída)", "CFOP Entrada(Entrada)"
    QString colunaSaida, colunaEntrada;     // grid titles: "CFOP", "CFOP Entr"
};

class TPainelMapeamentoReverso : public QWidget {
    Q_OBJECT
public:
    TPainelMapeamentoReverso(const TLayoutMapeamento &layout, TListaFornecedor &lista, const TLookupsMapeamento &lookups,
                             std::function<bool()> fornecedorEmEdicao, std::function<int()> codigoFornecedor, QWidget *pai = nullptr);

    QLineEdit *EditSaida = nullptr;
    QLineEdit *EditSaidaDes = nullptr;
    QToolButton *bbSaida = nullptr;
    QLineEdit *EditEntrada = nullptr;
    QLineEdit *EditEntradaDes = nullptr;
    QToolButton *bbEntrada = nullptr;
    QToolButton *bbIncluir = nullptr;
    QTableView *Grade = nullptr;

    // IncluirCFOPReverso / IncluirCSTReverso / IncluirCSTIPIReverso.
    void Incluir();
    // The existing-row question for the outgoing code typed (only while the supplier is
    // being inserted or altered).
    void VerificarExistente();
    // Code edits writable and list buttons enabled only while the supplier is edited.
    void AtualizarEstado();
    void Limpar();

private:
    void carregarLinha();
    void sairSaida();

    const TLayoutMapeamento &m_layout;
    TListaFornecedor &m_lista;
    std::function<bool()> m_emEdicao;
    std::function<int()> m_fornecedor;
    TCriadorLookup *m_lookupSaida = nullptr;
    TCriadorLookup *m_lookupEntrada = nullptr;
    QString m_verificado;   // the outgoing code last asked about
};
