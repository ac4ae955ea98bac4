#pragma once
// The customer register of the support desk: the landed customer module (party row, customer
// row, child rows) with the desk's own rules. The operator registers or corrects the customer
// inside a service call; the call's save posts it in the call's one transaction.
//
// - New: party code 0, parsit "A"; customer "M", not blocked, blocked automatically, limit 0,
//   Saturday deliveries and visits accepted, price book 1, sales area 1 (a prospect), group 1.
//   The saved code is nextval('seq_par') with two check digits (1234 -> 123439).
// - A prospect (sales area 1) gets only the lighter checks; from area 2 on the document, the
//   state registration, trade name, addresses and line of business are required.
// - The duplicate rule (same document, state and producer registrations) runs before the
//   save and again inside it under an advisory lock on those values.
// - A document typed that other parties hold lists them ("Cadastros Já Existentes"); the
//   party chosen becomes the customer (a missing cli row is written at once with clista "P").
#include "registers/parties/customers/DMCli.h"

#include <QList>
#include <functional>

struct TCadastroExistente {
    int parcod = 0;
    QString documento, inscricao, produtor, nome, fantasia;
};

class TDMApoioCli : public TDMCli {
public:
    explicit TDMApoioCli(QObject *dono);
    ~TDMApoioCli() override;

    // The list of parties holding a typed document; returns the chosen parcod, 0 for none.
    // Installed by the window; without one nothing is chosen.
    std::function<int(const QList<TCadastroExistente> &)> EscolherCadastro;
    // The seller of the call's order (pvparcod), for the customer's own seller.
    int VendedorPedido = 0;

    // The parties other than this one holding the document (digits only); empty for "" and "*".
    static QList<TCadastroExistente> CadastrosComDocumento(const QString &documento, int exceto = 0);
    // The duplicate step of a typed document: the list, then the chosen party loaded as the
    // customer. Returns the chosen code (0: none).
    int VerificarDocumento();
    // Loads a party as the customer, writing its cli row when it has none.
    void AssumirCadastro(int parcod);
    // The duplicate rule: another party with the same document, state and producer
    // registrations (each empty matches empty); false when all three are empty.
    static bool ClienteDuplicado(const QString &documento, const QString &inscricao, const QString &produtor, int exceto);
    // The sales area of the customer being shown or typed.
    int AreaVenda() const;

    // "Copiar Endereço de Cadastro" (delivery := registration) and "Copiar Endereço de
    // Entrega" (billing := delivery); nothing unless the customer is being typed.
    void CopiarEnderecoCadastro();
    void CopiarEnderecoEntrega();

    // References and bank references of the customer (cached until the save), as the grids
    // take them. Nothing happens unless the party is being typed; a row missing what it needs
    // raises TExcecaoDataSet with the message and changes nothing.
    void IncluirReferencia(const QString &tipo, const QString &contato, const QString &fone, const QString &celular, const QString &email);
    void ExcluirReferencia();
    void IncluirBanco(int banco, const QString &agencia, const QString &conta, const QString &fone, const QString &contato);
    void ExcluirBanco();

    // What a reference row and a bank reference row need to be posted (the grids' checks).
    static void ValidarReferencia(TDataSet &referencia);
    static void ValidarBanco(TDataSet &banco);

protected:
    void NovoPapel(TDataSet &cli) override;
    int NovoCodigo() override;
    void TravarParceiro(TDataSet &par, int parcod, bool inclusao) override;
    void ValidarParceiro(TDataSet &par, bool inclusao) override;
    void ValidarPapel(TDataSet &cli, bool inclusao) override;
    void AposGravar(int parcod, bool inclusao) override;

private:
    QString m_documentoListado;
};
