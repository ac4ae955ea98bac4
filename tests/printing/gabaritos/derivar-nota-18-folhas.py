#!/usr/bin/env python3
"""Derives the golden files of the seed-trade form 18 spread over two sheets, by hand-written
rules independent of the program, on the fixture of NotaFiscalTextoTeste: invoice 1802 with its
two items plus seven seeds ("SEMENTE 1 PACOTE" to "SEMENTE 7 PACOTE", one of 5,00 each, fiscal
classification A1), two documents of 25,00, 9 items per sheet (a sheet holds 8 item lines):
sheet 1 takes eight items, the continuation line at 55, the continuation footer (141 asterisks
at 58, 60, 63, 65 and 67, "FOLHA 01/02" at 70, seven lines of 70 asterisks) and the stub at 83;
sheet 2 repeats the header (ESC J 11 first), takes the ninth item and the six message lines,
the final footer with "FOLHA 02/02" and the legend, and the stub. The printer file starts with
the set-up sequence and has a form feed after each sheet; the "<Arquivo>" file has neither.
Run it from this folder to rewrite nf-layout18-folhas-*.txt."""
import importlib.util
import os

_spec = importlib.util.spec_from_file_location('base', os.path.join(os.path.dirname(os.path.abspath(__file__)), 'derivar-notas-22a30.py'))
base = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(base)
L, R, C, B, num = base.L, base.R, base.C, base.B, base.num
CLI, TRANSP, SUBST, TOT = base.CLI, base.TRANSP, base.SUBST, base.TOT

ESC, SO, DC4, FF = '\x1b', '\x0e', '\x14', '\x0c'
SETUP = ESC + 'x\x00' + ESC + 'P' + ESC + '\x0f' + ESC + '0' + ESC + '9' + ESC + 'C' + 'X'
NFNUM = 1802
ELQINF = 9
LIMITE = ELQINF - 1
# code, description (segment + sub-segment), classification letter, quantity, sold value, total
ITENS = [(39201, 'ARROZ PACOTE', 'A', 2, 10, 20), (39202, 'FEIJAO PACOTE', 'B', 3, 10, 30)] + \
        [(39240 + i, 'SEMENTE %d PACOTE' % i, 'A', 1, 5, 5) for i in range(1, 8)]
# a line holding one blank, an empty line, the company's message (the invoice has no note),
# a blank, then the RENASEM registrations, the last first-seen first
MENSAGENS = [' ', '', 'OBRIGADO PELA PREFERENCIA', ' ', L('RENASEM : RS-2', 130), L('RENASEM : RS-1', 130)]
LEGENDA = ['A - A1', 'B - B2']
DOCS = [(1, '31/12/2026', 25), (2, '30/01/2027', 25)]
ENTREGA = 'RUA 10, 200, CENTRO GOIANIA-GO 74000000 Fone: 6232220000'
TOTAL_LINHAS = len(ITENS) + len(MENSAGENS)
FOLHAS = TOTAL_LINHAS // (ELQINF - 1) + 1 if TOTAL_LINHAS > ELQINF else 1
assert FOLHAS == 2
m = lambda c: num('#,##0.00', TOT[c])


class Saida:
    def __init__(self):
        self.dados, self.cont = '', 0

    def bruto(self, t):
        self.dados += t + '\r\n'

    def linha(self, t, n=None):
        if n:
            while self.cont < n - 1:
                self.bruto(' ')
                self.cont += 1
        self.bruto(t)
        self.cont += 1


def folha(p): return 'FOLHA ' + num('00', p) + '/' + num('00', FOLHAS)


def cabecalho(s):
    s.cont = 0
    s.dados += ESC + 'J' + '\x0b'
    s.linha(SO + R(num('000000', NFNUM), 69, False) + DC4, 2)
    s.linha(B(99) + 'X', 5)
    s.linha(L('VENDA 18', 44) + C('5102', 18) + C(SUBST, 37), 10)
    s.linha(L(CLI['pardes'] + ' - ' + CLI['cod'], 94) + C(CLI['cnpj'], 30) + R(base.EMI, 17), 13)
    # the party's registered address: the fixture's customer has none but its municipality
    s.linha(L('', 78) + C('', 31) + C('', 15), 15)
    s.linha(L(CLI['mun'], 55) + C('', 27) + C(CLI['uf'], 9) + C(CLI['ie'], 33), 17)
    s.linha(''.join(L('  ' + str(n), 5) + L(d, 11) + L(num('#,##0.00 ', v), 14) for n, d, v in DOCS), 20)
    s.linha(B(72) + ENTREGA, 24)
    s.cont_itens = 1


def item(s, it, n=None):
    cod, des, letra, q, vun, vt = it
    s.linha(L(num('#000000', cod), 13) + L(des, 46) + C(letra, 4) + C('000', 4) + C('UN', 4) + R(num('#,##0.0000', q), 14) +
            R(num('#,##0.00', vun), 17) + R(num('#,##0.00', vt), 20) + R(num('#00', 18), 6) + B(13), n)


def canhoto(s):
    s.linha(SO + R(num('000000', NFNUM), 69, False) + DC4, 83)


def fim_folha(s, impressora, pagina):
    s.linha('*' * 120 + ' Continua ' + '*' * 11, 55)
    for n in (58, 60, 63, 65, 67):
        s.linha('*' * 141, n)
    s.linha(L(folha(pagina), 25), 70)
    for _ in range(7):
        s.linha('*' * 70)
    canhoto(s)
    if impressora:
        s.dados += FF


def rodape_final(s, pagina):
    s.linha(R(m('nfbcicms'), 29) + R(m('nfvicms'), 31) + R(m('nfbcicmssub'), 30) + R(m('nfvicmssub'), 27) + R(m('nfvp'), 24), 58)
    s.linha(R(m('nfvf'), 29) + R(m('nfvs'), 31) + R(m('nfvodesp'), 30) + R(m('nfvipi'), 27) + R(m('nfvc'), 24), 60)
    s.linha(L(TRANSP['pardes'], 70) + R('1', 16) + B(19) + B(10) + C(TRANSP['cnpj'], 26), 63)
    s.linha(L(TRANSP['rua'] + ', ' + TRANSP['bai'], 71) + C(TRANSP['mun'], 34) + C(TRANSP['uf'], 10) + C(TRANSP['ie'], 26), 65)
    s.linha(B(25) + C('VOLUMES', 26) + B(52) + C('12,5 kg', 26) + C('12 kg', 12), 67)
    s.linha(L(folha(pagina), 15) + L('No Carga: ' + num('#0000', base.CARGA), 39) + ' Legenda Cl.Fisc', 70)
    legenda = [L(e, 16) for e in LEGENDA] + [''] * 6
    s.linha(L('Vendedor: ' + num('#0000', base.REP), 15) + L(' ' + base.REPNOME, 39) + legenda[0])
    s.linha(L('FANTASIA: ' + CLI['parfan'], 54) + legenda[1])
    s.linha(L('Cliente: ' + num('#0000', int(CLI['cod'])), 20) + L('Forma de Pagto: ' + base.TIPODOC, 34) + legenda[2])
    s.linha(L('Horario de Entrega: ', 54) + legenda[3])
    s.linha(L('Recebe Sabado - NAO', 54) + legenda[4])
    s.linha(L('Pedido: ' + num('#0000', base.PEDIDO), 20) + L('Pedido do Cliente: PC-77', 34) + legenda[5])
    canhoto(s)


def nota(impressora):
    s = Saida()
    if impressora:
        s.dados += SETUP
    pagina = 1
    cabecalho(s)
    for it in ITENS:
        if not (TOTAL_LINHAS == ELQINF or s.cont_itens <= LIMITE):
            fim_folha(s, impressora, pagina)
            pagina += 1
            cabecalho(s)
        item(s, it, 29)
        s.cont_itens += 1
    for t in MENSAGENS:
        if not (TOTAL_LINHAS == ELQINF or s.cont_itens <= LIMITE):
            fim_folha(s, impressora, pagina)
            pagina += 1
            cabecalho(s)
        s.linha(t, 29)
    rodape_final(s, pagina)
    if impressora:
        s.dados += FF
    return s.dados


for impressora, nome in ((True, 'impressora'), (False, 'arquivo')):
    with open('nf-layout18-folhas-%s.txt' % nome, 'wb') as f:
        f.write(nota(impressora).encode('latin-1'))
