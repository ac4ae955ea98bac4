#pragma once
// The listing of invalid state registrations: the companies, customers and suppliers whose
// registration the state check rejects for their state (a company or supplier against its
// own municipality's state, a customer against its delivery municipality's), ordered by kind
// ("Cliente", "Empresa", "Fornecedor") and state; a party that is customer and supplier is
// checked once per kind. Pages of 80 counted lines (the 5 header lines and up to 75 rows),
// every line after a two-blank margin, the uncounted closing rule of 129 hyphens at each
// page end. Written to a printer queue or to the desktop's "InscricoesInvalidas.txt".
#include "books/listings/ListagemFiscal.h"

#include <QList>

struct TInscricaoInvalida {
    QString cnpjCpf;
    QString nome;
    QString inscricao;
    QString uf;
    QString tipo;   // "Cliente", "Empresa", "Fornecedor"
};

class TListagemInscricoesInvalidas : public TListagemFiscal {
public:
    QString arquivo() const override { return QStringLiteral("InscricoesInvalidas.txt"); }
    QString prefixo() const override { return QStringLiteral("  "); }
    QString linhaFimPagina() const override;
    // No company block in this listing's header.
    TEmpresaListagem lerEmpresa() const override { return {}; }
    void ler() override;
    void escreverCabecalho(TPaginacaoListagem &p) override;
    void escreverCorpo(TPaginacaoListagem &p) override;

    const QList<TInscricaoInvalida> &invalidas() const { return m_invalidas; }

private:
    QList<TInscricaoInvalida> m_invalidas;
};

// One row's line (without the margin).
QString LinhaInscricaoInvalida(const TInscricaoInvalida &i);
