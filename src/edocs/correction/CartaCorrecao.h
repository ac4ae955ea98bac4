#pragma once
// The correction letter of an issued invoice or service invoice, without windows. The
// window shows the current values and the user types the new ones; the save writes every
// correction where the document takes the value from (document row, its items, the
// recipient's register) and records a new letter with one line per correction, all in one
// transaction. The letter's number is taken under a lock of the document row.
#include <QDate>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

enum class DocumentoCarta { NotaFiscal, Servico };

// The header fields a letter may correct. Freight type: "CIF", "FOB" (empty: none chosen).
struct CamposCarta {
    QString endereco, bairro, cep, fone, tipoFrete, razao, fantasia, obs;
};

// One item of the document: its own key (nficod / servicod), the product or service code the
// letter names, and the current and new CFOP and ICMS situation code.
struct ItemCarta {
    int chave = 0;
    int codigo = 0;
    int uvecod = 0;
    int cfopAtual = 0;
    int cfopNovo = 0;
    QString cstAtual;
    QString cstNovo;
};

// One line of a letter as it is written to nfccei.
struct LinhaCarta {
    QString item, itemDes;
    int itemCod = 0;
    QString anterior, atual, descricao;
    bool operator==(const LinhaCarta &) const = default;
};

// What the window edits: the document, its party, the current and new header values and the
// items.
struct EstadoCarta {
    DocumentoCarta documento = DocumentoCarta::NotaFiscal;
    int codigo = 0;        // nfcod / servcod
    int parceiro = 0;      // nfparcod / servcliparcod
    CamposCarta atuais;
    CamposCarta novos;
    std::vector<ItemCarta> itens;
};

struct CartaGravada {
    int nfccecod = 0;
    int nfcceseq = 0;
    std::vector<LinhaCarta> linhas;
};

namespace CartaCorrecao {

// The document's current values and items (the recipient's delivery address when it is a
// customer, its main address otherwise), then the content of its last letter on top: each
// new letter starts from the previous one. Raises when the document is not found.
EstadoCarta Carregar(DocumentoCarta documento, int codigo);

// The lines a save writes for the state, in order (no database access besides none).
std::vector<LinhaCarta> MontarLinhas(const EstadoCarta &estado);

// Exit-date checks of an invoice letter: a refusal text, or a question the caller answers
// through `confirmar` (false stops). nullopt = go on.
std::optional<QString> ChecarDatas(const QDate &emissao, const QDate &saida,
                                   const std::function<bool(const QString &)> &confirmar);

// Checks before the save (operation present; invoice exit dates). Empty = may save; a
// refusal or a declined question gives its text (empty text when the user said no).
std::optional<QString> ChecarAntesGravar(const EstadoCarta &estado,
                                         const std::function<bool(const QString &)> &confirmar);

// The save, in one transaction (whole or nothing); raises on any failure.
CartaGravada Gravar(const EstadoCarta &estado, int usuario);

// The search of "&Novo": codes of the documents of the company a letter may be started for
// (electronic invoices of fiscal operations of species "NF"; invoiced service invoices)
// whose number is like `padrao`.
std::vector<int> PesquisarNovo(DocumentoCarta documento, int empresa, const QString &padrao);

// The document's letters in the report viewer ("zb_carta_correcao_nfcce" or
// "zb_carta_correcao_nfcce_serv"): the company, the trade name of the user's party and the
// document. Raises with a clear message when there is no viewer.
void Imprimir(DocumentoCarta documento, int codigo, int empresa, int usuario);

inline const QString kMensagemSalva = QStringLiteral("Carta de Correção salva com sucesso.");

} // namespace CartaCorrecao
