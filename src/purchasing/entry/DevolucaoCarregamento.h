#pragma once
// Goods of a loading sent back to their supplier, without windows: the loading-map file read
// and critiqued, the quantities spread over the supplier's entry invoices oldest first (what
// is returnable comes from the supplier-return service's grouped query), each entry item
// copied with its tax step, and the save: one transaction, one return invoice per entry
// invoice, the entry invoices locked and their returnable quantities read again, numbers and
// codes drawn inside it, items with every value in proportion to the returned quantity, an
// NF-e row with an empty key, one exit movement per item and the notes. A failed save leaves
// nothing, so saving again writes once.
#include "framework/core/Decimal.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// One product of a loading-map file.
struct TProdutoMapa {
    QString codigo;        // CODPROD as read
    QString nome;          // NOMEPROD
    QString quantidade;    // QUANT as read
    Decimal qtde;          // QUANT read in the Brazilian form
    bool qtdeValida = false;
};

struct TMapaCarregamento {
    QString carregamento, saida, emissao;   // NUMCAR, DTSAIDA, DTEMISS
    std::vector<TProdutoMapa> produtos;
};

// The largest loading map file read: a map of thousands of products is far below it.
inline constexpr qint64 TamanhoMaximoMapaCarregamento = 16 * 1024 * 1024;

// Reads a loading map (root "MAPA"); raises "Arquivo de mapa de carregamento inválido." with
// the reason for another root, a DTD, a nesting past the limit of outside files or a broken file.
TMapaCarregamento LerMapaCarregamento(const QByteArray &xml);
// The loading map file read (never more than TamanhoMaximoMapaCarregamento) and then as above;
// raises with the file's name when it cannot be opened or is larger.
TMapaCarregamento LerArquivoMapaCarregamento(const QString &caminho);

// A quantity in the Brazilian form only: "1.000" is 1000, "12,5" is 12.5, "1.250,5" is
// 1250.5; anything else ("10.5" included) is refused.
bool LerQuantidadeBR(const QString &texto, Decimal &saida);

// One product of the loading to return.
struct TItemCarregamento {
    int produto = 0;
    QString referencia, codigoFornecedor, descricao;
    Decimal qtde;              // "Qtde. Informada"
    Decimal qtdeDisponivel;    // "Qtde. Disponível": returnable on the supplier's entries
    int notas = 0;             // "Qtde. Notas Fiscais": entry invoices used
    Decimal sobra;             // what no entry invoice can take back
};

// The file checked against the register: the log lines, the count of critiques and, with
// none, the loading items in file order.
struct TImportacaoMapa {
    QStringList log;
    int criticas = 0;
    std::vector<TItemCarregamento> itens;
};
TImportacaoMapa ImportarMapaCarregamento(const TMapaCarregamento &mapa, int fornecedor, int empresa);

// One returned item: an entry invoice's product in one packaging.
struct TItemDevolucaoCarga {
    int seq = 0;
    int notaEntrada = 0, numeroEntrada = 0;
    QString serieEntrada;
    int produto = 0, embalagem = 0;
    QString referencia, codigoFornecedor, descricao;
    Decimal qtdeDevol;   // Q, in the entry's packaging
    Decimal qtdeNota;    // N, the entry's quantity of it
    // the tax step, on the whole entry item
    int cfop = 0;
    QString cst, cstPisCofinsDevol;
    bool grupo = false;   // a tax group gave the ICMS below
    Decimal percRedBC, aliqICMS, bcICMS, vlICMS, vlIsento, vlOutros;
};

class TServicoDevolucaoCarregamento {
public:
    static constexpr const char *Titulo = "DEVOLUÇÃO FORNECEDOR CARREGAMENTO [v23.08.23.01]";

    TServicoDevolucaoCarregamento();

    int Empresa, Funcionario;   // the logged ones by default
    int Fornecedor = 0, Operacao = 0, Motivo = 0, Transportadora = 0, Veiculo = 0;
    QString Modelo = QStringLiteral("55");   // "55" or "01"
    QString TipoFrete = QStringLiteral("0"); // "0", "1", "2", "9"
    QString Observacao;
    // a copy refused by the tax step or by a missing PIS/COFINS return situation
    std::function<void(const QString &)> Avisar;

    // The return items of the loading items, oldest entry first; fills each loading item's
    // returnable total, entry count and what is left over. A loading item whose copy fails at
    // the tax step is removed.
    std::vector<TItemDevolucaoCarga> Calcular(std::vector<TItemCarregamento> &itens) const;

    // "Produto ... : n" lines of what is left over; empty when everything is returned.
    static QString Sobras(const std::vector<TItemCarregamento> &itens);

    // The save; the new invoices' codes, one per entry invoice.
    std::vector<int> Gravar(const std::vector<TItemDevolucaoCarga> &itens);

    static QString MensagemSucesso() { return QStringLiteral("Nota Cadastrada com sucesso."); }
};

// The returnable quantity of a supplier's product on all its entries (the manual list's
// "Qtde. Disp. Devol."), in base units, and the stock free for sale in the product's purchase
// packaging ("Qtde. Disp.").
Decimal QuantidadeDevolvivelProduto(int fornecedor, int empresa, int produto);
Decimal EstoqueDisponivelDevolucao(int fornecedor, int empresa, int produto);

// The checks of a quantity typed in the manual list, in their order: empty when it passes.
QString ConferirQuantidadeManual(int produto, const Decimal &estoque, const Decimal &devolvivel, const Decimal &qtde);
