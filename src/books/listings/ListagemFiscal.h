#pragma once
// The fixed-width fiscal listings (by CFOP, by ordinance item, REA, inventory for credit,
// reimbursement values): one engine prints them all to a dot-matrix printer queue or to a
// file on the desktop. A listing is a small data class: its file name, page size, page-end
// rule, page header and body; the engine owns the output, the set-up codes, the counted
// lines, the uncounted page end and the closing blocks that ask for room.
//
// Paging: the line writer breaks the page when the counter has reached the page's size
// (80 lines, 81 in the REA); a page end writes the line prefix and the rule of hyphens
// (not counted), a form feed on a printer, and the next page's header, which sets the
// counter to 0 before its own lines. A block asks for room: when the counter plus its lines
// reaches 81, the page ends first.
//
// A file run collects the text and replaces the desktop file whole at the end; a run that
// fails leaves an earlier file of that name as it was.
#include "framework/core/Decimal.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <memory>

class TSaidaTexto;
class TPaginacaoListagem;

// The company in the page headers (name, state registration and CNPJ).
struct TEmpresaListagem {
    QString nome;
    QString inscricao;
    QString cnpj;
};

class TListagemFiscal {
public:
    virtual ~TListagemFiscal() = default;

    // The desktop file of a file run ("LFListaCFOP01-03-2024ate31-03-2024.txt").
    virtual QString arquivo() const = 0;
    // Lines a page holds before the line writer breaks it.
    virtual int linhasPagina() const { return 80; }
    // Hyphens of the page-end rule.
    virtual int regraFimPagina() const { return 135; }
    // The uncounted page-end line (after the prefix): the rule of regraFimPagina hyphens.
    virtual QString linhaFimPagina() const;
    // Written before every line and before the page-end rule.
    virtual QString prefixo() const { return {}; }
    // The number of the first page.
    int primeiraPagina = 1;

    // The company's name, registration and CNPJ (the listing's own query).
    virtual TEmpresaListagem lerEmpresa() const;
    // Reads the listing's data (one aggregate query); called once per run before any line.
    virtual void ler() = 0;
    // The page header (the engine has set the counter to 0).
    virtual void escreverCabecalho(TPaginacaoListagem &p) = 0;
    // The body after the first header: rows and closing blocks.
    virtual void escreverCorpo(TPaginacaoListagem &p) = 0;
};

// The line writer of one run.
class TPaginacaoListagem {
public:
    TPaginacaoListagem(TSaidaTexto &saida, TListagemFiscal &listagem, const TEmpresaListagem &empresa);

    // A counted line (breaking the page first when it is full).
    void linha(const QString &texto);
    // Ends the page: rule, form feed on a printer, next page number and its header.
    void fimPagina();
    // Ends the page first unless the counter plus the block's lines stays below 81.
    void pedirEspaco(int linhas);
    // The first page's header.
    void iniciar();

    int pagina() const { return m_pagina; }
    int contador() const { return m_contador; }
    bool impressora() const;
    const TEmpresaListagem &empresa() const { return m_empresa; }

private:
    void escreverCru(const QString &texto);
    TSaidaTexto &m_saida;
    TListagemFiscal &m_listagem;
    TEmpresaListagem m_empresa;
    int m_pagina = 1;
    int m_contador = 0;
};

// The set-up codes written at the start of a printer run, each flushed: ESC "x" 0 (draft),
// ESC "P" (10 cpi), ESC SI (condensed), ESC "0" (1/8 inch).
const QByteArray &CodigosConfiguracaoListagem();

// One run on an output the caller opened: set-up codes (printer), company, data, first header,
// body, form feed (printer), close. The output is closed only when the run ends well.
void ExecutarListagem(TListagemFiscal &listagem, TSaidaTexto &saida);
// One run for a target: a printer queue, or PortaArquivo for the listing's desktop file.
void ExecutarListagem(TListagemFiscal &listagem, const QString &destino);

// ---- formats shared by the listings
// A number through a pattern ("#,##0.00", "#,##0.00 ", "000000", "#00", "#0000").
QString NumeroListagem(const QString &formato, const Decimal &valor);
QString DataListagem(const QDate &data);            // dd/mm/yyyy
QString DataArquivoListagem(const QDate &data);     // dd-mm-yyyy
// "|" + text aligned in width ('e', 'd', 'c'; never cut) ... helpers of the line builders.
QString Esq(const QString &texto, int largura);
QString Dir(const QString &texto, int largura);
QString Cen(const QString &texto, int largura);
QString Hifens(int n);

// The six lines of the page header of the 122-column listings.
void EscreverCabecalho122(TPaginacaoListagem &p, const QString &titulo, const QDate &inicio, const QDate &fim);

// The common company query: "Select pardes,parierg,parcnpjcpf from par where parcod = :0".
TEmpresaListagem LerEmpresaListagem(int empresa);
